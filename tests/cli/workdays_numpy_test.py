#!/usr/bin/python3
"""nalo's working-day arithmetic against numpy's busday_count, is_busday and
busday_offset, with its rolls.

Usage: workdays_numpy_test.py NALO TABLE_CHECK FIXTURES_DIR SHIPPED_FILE

numpy is given the holidays that `nalo --format csv` lists for 1900 to 2099
and the weekend as a week mask; its answers, over ranges that cross year
ends, Golden Week, a weekend holiday with its substitute and the whole range,
for several weekends, with the shipped file alone and with a company's year
end added, and every roll of every day of some spans, make one table.
TABLE_CHECK (workdays_table_check.cpp) checks every row against the calendar
nalo answers from, in one process; a sample of the rows, of every kind, runs
through nalo itself (`nalo workdays`, `nalo workday DAY [+N] [--roll ROLL]`),
which must answer as the table says. Run by CTest with Debian's python3,
which has python3-numpy.
"""

import csv
import datetime
import functools
import io
import os
import subprocess
import sys
import tempfile
import unittest

try:
    import numpy
except ImportError:
    sys.exit(
        "workdays_numpy_test: the Python module numpy is missing; install the "
        "Debian package python3-numpy (make test does) and run this with "
        "/usr/bin/python3, not another python on PATH")

NALO, TABLE_CHECK, FIXTURES, SHIPPED = sys.argv[1:5] if len(sys.argv) >= 5 else (None,) * 4
FIRST, LAST = datetime.date(1900, 1, 1), datetime.date(2099, 12, 31)

RANGES = [
    ("one day, a holiday", "2025-05-05", "2025-05-05"),
    ("the year end 2024/2025", "2024-12-20", "2025-01-10"),
    ("Golden Week 2025, with a Sunday holiday and its substitute", "2025-04-26", "2025-05-11"),
    ("Golden Week 2019, ten days off in a row", "2019-04-25", "2019-05-10"),
    ("a Sunday New Year's Day and its substitute", "2022-12-28", "2023-01-06"),
    ("the Act's first year", "1948-01-01", "1948-12-31"),
    ("across several year ends", "1985-06-01", "1995-06-01"),
    ("the whole range", "1900-01-01", "2099-12-31"),
]

# --weekend and numpy's week mask (Monday first).
WEEKENDS = [
    ("sat,sun", "1111100"),
    ("none", "1111111"),
    ("sun", "1111110"),
    ("fri,sat", "1111001"),
    ("mon,wed,sat", "0101101"),
]

STEPS = [-250, -3, -1, 0, 1, 3, 250]

# --roll and numpy's roll of the same meaning.
ROLLS = [
    ("following", "following"),
    ("preceding", "preceding"),
    ("modified-following", "modifiedfollowing"),
    ("modified-preceding", "modifiedpreceding"),
    ("forward", "forward"),
    ("backward", "backward"),
]

# Every day of these spans is rolled by each roll: Golden Week 2019 (ten
# days off), month ends that fall on days off and year ends in 2019 and 2026,
# and the first and last covered months, where a roll can leave the days nalo
# covers. numpy's own names, forward and backward, over one month: they are
# following and preceding by another name.
ROLL_SPANS = [
    (("following", "preceding", "modified-following", "modified-preceding"),
     [("1900-01-01", "1900-01-31"), ("2019-01-01", "2019-12-31"), ("2026-01-01", "2026-12-31"),
      ("2099-12-01", "2099-12-31")]),
    (("forward", "backward"), [("2026-05-01", "2026-05-31")]),
]
ROLL_STEPS = [0, 1, -1, 4, -4, 0, 22]

def nalo(*args, ok=(0,)):
    """(exit status, standard output) of nalo; fails on an unexpected status or any message."""
    done = subprocess.run([NALO, *args], capture_output=True, env={**os.environ, "LC_ALL": "C"})
    if done.returncode not in ok or (done.stderr and done.returncode != 2):
        raise AssertionError(f"nalo {' '.join(args)}: exit {done.returncode}, {done.stderr.decode()!r}")
    return done.returncode, done.stdout.decode("utf-8")


# About this many rows of the table run through nalo as processes too.
PROCESS_SAMPLE = 40


def file_sets():
    """(the table's name, nalo's arguments) of each set of rule files."""
    shipped = ["--file", SHIPPED]
    return [
        ("shipped", shipped),
        ("also", shipped + ["--also", os.path.join(FIXTURES, "year_end.csv")]),
    ]


@functools.cache
def holidays_of(files_name):
    _, data = nalo(*dict(file_sets())[files_name], "--format", "csv", "--from", "1900", "--to", "2099")
    rows = list(csv.reader(io.StringIO(data, newline="")))[1:]
    return [numpy.datetime64(day) for day, _ in rows]


def numpy_calendar(files_name, mask):
    return numpy.busdaycalendar(weekmask=mask, holidays=holidays_of(files_name))


def day(text):
    return numpy.datetime64(text, "D")


def offset(start, n, roll, calendar):
    """numpy's busday_offset as a date, and None where nalo has no day to
    give: numpy knows no day beyond the file's, and nalo refuses to answer
    there, for the day rolled to as for the answer."""
    answer = numpy.busday_offset(day(start), n, roll=roll, busdaycal=calendar).astype(datetime.date)
    rolled = numpy.busday_offset(day(start), 0, roll=roll, busdaycal=calendar).astype(datetime.date)
    return answer if FIRST <= answer <= LAST and FIRST <= rolled <= LAST else None


def table_rows():
    """Each row of the table: (files, mask, kind, day, arg, roll, expected)."""
    rows = []
    for files_name, _ in file_sets():
        for _, mask in WEEKENDS:
            calendar = numpy_calendar(files_name, mask)
            for _, first, last in RANGES:
                # numpy counts up to its end day, not through it.
                count = numpy.busday_count(day(first), day(last) + 1, busdaycal=calendar)
                rows.append((files_name, mask, "count", first, last, "", str(int(count))))
                for start in sorted({first, last}):
                    busday = numpy.is_busday(day(start), busdaycal=calendar)
                    rows.append((files_name, mask, "verdict", start, "", "", "1" if busday else "0"))
                    for n in STEPS:
                        # DAY itself is not counted: going forward from a day
                        # off starts from the working day before it, going
                        # back (or +0) from the one after it; numpy rolls
                        # there first and then steps. Only the step's own
                        # answer can leave the range.
                        answer = numpy.busday_offset(day(start), n, roll="backward" if n > 0 else "forward",
                                                     busdaycal=calendar).astype(datetime.date)
                        expected = answer.isoformat() if FIRST <= answer <= LAST else "none"
                        rows.append((files_name, mask, "walk", start, str(n), "", expected))
    calendar = numpy_calendar("shipped", "1111100")
    for rolls, spans in ROLL_SPANS:
        for first, last in spans:
            start = datetime.date.fromisoformat(first)
            for i in range((datetime.date.fromisoformat(last) - start).days + 1):
                date = (start + datetime.timedelta(days=i)).isoformat()
                for j, roll in enumerate(rolls):
                    # A step for each day and roll, so that each meets every step.
                    n = ROLL_STEPS[(i + j) % len(ROLL_STEPS)]
                    answer = offset(date, n, dict(ROLLS)[roll], calendar)
                    rows.append(("shipped", "1111100", "walk", date, str(n), roll,
                                 answer.isoformat() if answer else "none"))
    return rows


def nalo_answer(row):
    """What nalo itself answers for row, in the table's terms."""
    files_name, mask, kind, start, arg, roll, _ = row
    args = dict(file_sets())[files_name] + ["--weekend", {m: w for w, m in WEEKENDS}[mask]]
    if kind == "count":
        return nalo(*args, "workdays", "--from", start, "--to", arg)[1].strip()
    if kind == "verdict":
        return "1" if nalo(*args, "workday", start, ok=(0, 1))[0] == 0 else "0"
    args += ["workday", start]
    if roll:
        args += ["--roll", roll]
    if arg != "0" or not roll or int(start[-2:]) % 2:
        args.append(f"{int(arg):+d}")  # +0 given, or left out, alike
    status, out = nalo(*args, ok=(0, 2))
    return out.strip() if status == 0 else ("none" if out == "" else out)


class WorkdaysAgainstNumpy(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rows = table_rows()

    def test_every_row_by_the_calendar_in_one_process(self):
        with tempfile.NamedTemporaryFile("w", suffix=".csv") as table:
            table.writelines(",".join(row) + "\n" for row in self.rows)
            table.flush()
            done = subprocess.run([TABLE_CHECK, table.name, SHIPPED, os.path.join(FIXTURES, "year_end.csv")],
                                  capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout[-4000:] + done.stderr)
        self.assertIn(f"{len(self.rows)} rows, 0 differ", done.stdout)

    def test_a_sample_of_every_kind_by_nalo(self):
        # Rows spread over the table, and the first of each sort: a count, a
        # verdict of each answer, a step and a roll, each with a day and none.
        sample = self.rows[::max(1, len(self.rows) // PROCESS_SAMPLE)]
        sorts = {}
        for row in self.rows:
            sorts.setdefault((row[2], row[6] if row[2] == "verdict" else "", bool(row[5]), row[6] == "none"), row)
        for row in sample + list(sorts.values()):
            with self.subTest(row=",".join(row)):
                self.assertEqual(nalo_answer(row), row[6])


if __name__ == "__main__":
    if NALO is None:
        sys.exit(__doc__)
    unittest.main(argv=sys.argv[:1])
