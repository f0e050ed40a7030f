#!/usr/bin/python3
"""nalo's working-day arithmetic against numpy's busday_count and busday_offset,
and `nalo workday DAY [+N] --roll ROLL` against busday_offset's rolls.

Usage: workdays_numpy_test.py NALO FIXTURES_DIR SHIPPED_FILE

numpy is given the holidays that `nalo --format csv` lists for 1900 to 2099
and the weekend as a week mask; `nalo workdays` and `nalo workday DAY +N`
must answer as it does, over ranges that cross year ends, Golden Week, a
weekend holiday with its substitute and the whole range, for several
weekends, with the shipped file alone and with a company's year end added.
Run by CTest with Debian's python3, which has python3-numpy.
"""

import concurrent.futures
import csv
import datetime
import io
import os
import subprocess
import sys
import unittest

try:
    import numpy
except ImportError:
    sys.exit(
        "workdays_numpy_test: the Python module numpy is missing; install the "
        "Debian package python3-numpy (make test does) and run this with "
        "/usr/bin/python3, not another python on PATH")

NALO, FIXTURES, SHIPPED = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)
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
# following and preceding by another name. (A process a day: some 3,000.)
ROLL_SPANS = [
    (("following", "preceding", "modified-following", "modified-preceding"),
     [("1900-01-01", "1900-01-31"), ("2019-01-01", "2019-12-31"), ("2026-01-01", "2026-12-31"),
      ("2099-12-01", "2099-12-31")]),
    (("forward", "backward"), [("2026-05-01", "2026-05-31")]),
]
ROLL_STEPS = [0, 1, -1, 4, -4, 0, 22]

# Under wine each run of nalo.exe costs half a second, and the whole sweep
# ten minutes: there (TWNALO_NUMPY_SAMPLE set) a sample of it runs, a usual
# and an odd weekend over Golden Week, a substitute holiday, several year
# ends and the whole range; the rolls over Golden Week 2019 and the last
# covered week.
if os.environ.get("TWNALO_NUMPY_SAMPLE"):
    WEEKENDS = [WEEKENDS[0], WEEKENDS[4]]
    RANGES = [RANGES[i] for i in (2, 4, 6, 7)]
    STEPS = [-250, -1, 0, 1, 250]
    ROLL_SPANS = [(("following", "modified-following", "modified-preceding"), [("2019-04-20", "2019-05-10")]),
                  (("preceding", "backward"), [("2099-12-25", "2099-12-31")])]


def nalo(*args, ok=(0,)):
    """(exit status, standard output) of nalo; fails on an unexpected status or any message."""
    done = subprocess.run([NALO, *args], capture_output=True, env={**os.environ, "LC_ALL": "C"})
    if done.returncode not in ok or (done.stderr and done.returncode != 2):
        raise AssertionError(f"nalo {' '.join(args)}: exit {done.returncode}, {done.stderr.decode()!r}")
    return done.returncode, done.stdout.decode("utf-8")


def file_sets():
    shipped = ["--file", SHIPPED]
    return [
        ("the shipped file", shipped),
        ("with the company's year end", shipped + ["--also", os.path.join(FIXTURES, "year_end.csv")]),
    ]


def numpy_calendar(files, mask):
    _, data = nalo(*files, "--format", "csv", "--from", "1900", "--to", "2099")
    rows = list(csv.reader(io.StringIO(data, newline="")))[1:]
    holidays = [numpy.datetime64(day) for day, _ in rows]
    return numpy.busdaycalendar(weekmask=mask, holidays=holidays)


def day(text):
    return numpy.datetime64(text, "D")


class WorkdaysAgainstNumpy(unittest.TestCase):
    def each_calendar(self):
        for files_what, files in file_sets():
            for weekend, mask in WEEKENDS:
                with self.subTest(files=files_what, weekend=weekend):
                    yield files + ["--weekend", weekend], numpy_calendar(files, mask)

    def test_count(self):
        for args, calendar in self.each_calendar():
            for what, first, last in RANGES:
                with self.subTest(what):
                    _, out = nalo(*args, "workdays", "--from", first, "--to", last)
                    # numpy counts up to its end day, not through it.
                    expected = numpy.busday_count(day(first), day(last) + 1, busdaycal=calendar)
                    self.assertEqual(int(out), int(expected))

    def test_verdict_and_step(self):
        for args, calendar in self.each_calendar():
            for what, first, last in RANGES:
                for start in sorted({first, last}):
                    with self.subTest(what, day=start):
                        status, _ = nalo(*args, "workday", start, ok=(0, 1))
                        self.assertEqual(status == 0, bool(numpy.is_busday(day(start), busdaycal=calendar)))
                        for n in STEPS:
                            self.check_step(args, calendar, start, n)

    def check_step(self, args, calendar, start, n):
        # DAY itself is not counted: going forward from a day off starts
        # from the working day before it, going back (or +0) from the one
        # after it; numpy rolls there first and then steps.
        roll = "backward" if n > 0 else "forward"
        expected = numpy.busday_offset(day(start), n, roll=roll, busdaycal=calendar).astype(datetime.date)
        status, out = nalo(*args, "workday", start, f"{n:+d}", ok=(0, 2))
        if FIRST <= expected <= LAST:
            self.assertEqual((status, out), (0, expected.isoformat() + "\n"), f"{start} {n:+d}")
        else:
            self.assertEqual((status, out), (2, ""), f"{start} {n:+d} leaves the range ({expected})")


class RollsAgainstNumpy(unittest.TestCase):
    def test_every_roll_every_day(self):
        files = ["--file", SHIPPED]
        calendar = numpy_calendar(files, "1111100")
        cases = []
        for rolls, spans in ROLL_SPANS:
            for first, last in spans:
                start = datetime.date.fromisoformat(first)
                for i in range((datetime.date.fromisoformat(last) - start).days + 1):
                    date = start + datetime.timedelta(days=i)
                    for j, roll in enumerate(rolls):
                        # A step for each day and roll, so that each meets every step.
                        cases.append((date, ROLL_STEPS[(i + j) % len(ROLL_STEPS)], roll, dict(ROLLS)[roll]))

        def answer(case):
            date, n, roll, _ = case
            args = [*files, "workday", date.isoformat(), "--roll", roll]
            if n != 0 or date.day % 2:
                args.append(f"{n:+d}")  # +0 given, or left out, alike
            return nalo(*args, ok=(0, 2))

        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            answers = list(pool.map(answer, cases))
        for (date, n, roll, numpy_roll), (status, out) in zip(cases, answers):
            expected = numpy.busday_offset(numpy.datetime64(date.isoformat(), "D"), n, roll=numpy_roll,
                                           busdaycal=calendar).astype(datetime.date)
            what = f"{date} {n:+d} --roll {roll}"
            # numpy knows no day beyond the file's; nalo refuses to answer there.
            if FIRST <= expected <= LAST and FIRST <= self.rolled(date, numpy_roll, calendar) <= LAST:
                self.assertEqual((status, out), (0, expected.isoformat() + "\n"), what)
            else:
                self.assertEqual((status, out), (2, ""), f"{what} leaves the range ({expected})")

    @staticmethod
    def rolled(date, numpy_roll, calendar):
        return numpy.busday_offset(numpy.datetime64(date.isoformat(), "D"), 0, roll=numpy_roll,
                                   busdaycal=calendar).astype(datetime.date)


if __name__ == "__main__":
    if NALO is None:
        sys.exit(__doc__)
    unittest.main(argv=sys.argv[:1])
