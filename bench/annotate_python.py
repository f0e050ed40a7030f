"""The script a user would write instead of nalo annotate: Python's csv
module and a dict of the holidays, the same two columns added (the
holiday's name and whether the day is a working day).

    python3 bench/annotate_python.py HOLIDAYS.csv ROWS.csv > OUT.csv
"""
import csv
import datetime
import sys

with open(sys.argv[1], newline="", encoding="utf-8") as f:
    reader = csv.reader(f)
    next(reader)
    holidays = {}
    for day, name in reader:
        holidays[day] = holidays[day] + ", " + name if day in holidays else name

with open(sys.argv[2], newline="", encoding="utf-8") as f:
    reader = csv.reader(f)
    writer = csv.writer(sys.stdout, lineterminator="\n")
    writer.writerow(next(reader) + ["祝日", "営業日"])
    for row in reader:
        day = row[0]
        name = holidays.get(day, "")
        workday = not name and datetime.date.fromisoformat(day).weekday() < 5
        writer.writerow(row + [name, "1" if workday else "0"])
