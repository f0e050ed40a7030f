"""Writes a CSV of ROWS rows to standard output: a header, then a date of
1950-2049 and two short columns, as a data export would have them.

    python3 bench/annotate_rows.py ROWS
"""
import datetime
import random
import sys

rows = int(sys.argv[1])
rng = random.Random(20260506)
first = datetime.date(1950, 1, 1).toordinal()
span = datetime.date(2049, 12, 31).toordinal() - first + 1
days = [datetime.date.fromordinal(first + i).isoformat() for i in range(span)]
out = sys.stdout
out.write("date,id,amount\n")
batch = []
for i in range(rows):
    batch.append(f"{days[rng.randrange(span)]},{i},{rng.randrange(100000)}\n")
    if len(batch) == 100000:
        out.write("".join(batch))
        batch.clear()
out.write("".join(batch))
