#!/usr/bin/python3
"""The C library's answers against nalo's and numpy's.

Usage: c_api_test.py C_TEST NALO FIXTURES_DIR SHIPPED_FILE

Writes what nalo answers (`nalo --format csv`, with --lang en, and the file
and line of each holiday from `nalo why --format json`, for 1900 to 2099;
`nalo why --format json DAY` for days of every kind) and what numpy answers
(busday_count, is_busday and busday_offset with every roll, over the table of
the working-day tests, tests/cli/workdays_numpy_test.py) into a folder, then
runs C_TEST (twnalo_c_test.c) over it. C_TEST reads the library's own rules
(path NULL), which must be SHIPPED's. Nothing may reach standard error: the
library writes nothing of its own. Run by CTest with Debian's python3, which
has python3-numpy.
"""

import csv
import datetime
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest

import numpy

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cli"))
import workdays_numpy_test as table  # noqa: E402  the working-day tests' table

C_TEST, NALO, FIXTURES, SHIPPED = sys.argv[1:5] if len(sys.argv) >= 5 else (None,) * 4
EPOCH = datetime.date(1970, 1, 1)
FIRST, LAST = datetime.date(1900, 1, 1), datetime.date(2099, 12, 31)

# The days whose why is compared: holidays of each kind (a substitute, a
# citizens' holiday, an equinox, an added file's), days without one, with
# and without a next holiday by the last covered year, and both ends.
WHY_DAYS = {
    "shipped": ["2026-09-22", "2026-05-06", "2026-05-07", "2026-03-20", "1900-01-01", "2099-12-31",
                "1948-07-20", "2019-05-01"],
    "also": ["2025-12-31", "2026-01-01", "2026-01-02", "2099-12-31"],
}


def nalo(*args, ok=(0,)):
    done = subprocess.run([NALO, *args], capture_output=True, env={**os.environ, "LC_ALL": "C"})
    if done.returncode not in ok or done.stderr:
        shown = " ".join(args[:12]) + (" ..." if len(args) > 12 else "")
        raise AssertionError(f"nalo {shown}: exit {done.returncode}, {done.stderr.decode()!r}")
    return done.stdout.decode("utf-8")


def files_of(set_name):
    args = ["--file", SHIPPED]
    if set_name == "also":
        args += ["--also", os.path.join(FIXTURES, "year_end.csv")]
    return args


def days_since_epoch(text):
    return (datetime.date.fromisoformat(text) - EPOCH).days


def listing(set_name, *lang):
    data = nalo(*files_of(set_name), *lang, "--format", "csv", "--from", "1900", "--to", "2099")
    return list(csv.reader(io.StringIO(data, newline="")))[1:]


def write_holidays(folder, set_name):
    """holidays_SET.tsv: day, name, English name, file, line, in nalo's order."""
    ja, en = listing(set_name), listing(set_name, "--lang", "en")
    days = sorted({day for day, _ in ja})
    # why lists each holiday of a day with its file and line, in the order
    # the listing has them on that day.
    # In runs of some hundred days: Windows bounds a command line to 32767
    # characters.
    why = []
    for i in range(0, len(days), 500):
        why += json.loads(nalo(*files_of(set_name), "why", "--format", "json", *days[i:i + 500]))
    on_day = {}
    for item in why:
        on_day.setdefault(item["date"], []).append(item)
    seen = {}
    with open(os.path.join(folder, f"holidays_{set_name}.tsv"), "w", encoding="utf-8", newline="\n") as out:
        for (day, name), (_, name_en) in zip(ja, en, strict=True):
            k = seen.get(day, 0)
            seen[day] = k + 1
            item = on_day[day][k]
            assert item["name"] == name, (day, name, item)
            out.write(f"{days_since_epoch(day)}\t{name}\t{name_en}\t{item['file']}\t{item['line']}\n")
    return [numpy.datetime64(day) for day, _ in ja]


def numpy_rows(holidays):
    """Each row: set, kind, weekmask (hex, bit 0 Monday), a, b, roll, numpy's answer."""
    rows = []

    def day(text):
        return numpy.datetime64(text, "D")

    def number(d):
        return str(int((d - numpy.datetime64("1970-01-01", "D")).astype(int)))

    def hex_mask(mask):
        return format(sum(1 << i for i, c in enumerate(mask) if c == "1"), "02X")

    def offset_answer(start, n, roll, calendar):
        try:
            answer = numpy.busday_offset(start, n, roll=roll, busdaycal=calendar)
            rolled = numpy.busday_offset(start, 0, roll=roll, busdaycal=calendar)
        except ValueError:
            return "raise"
        inside = all(FIRST <= d.astype(datetime.date) <= LAST for d in (answer, rolled))
        return number(answer) if inside else "range"

    for set_name, dates in holidays.items():
        for _, mask in table.WEEKENDS:
            calendar = numpy.busdaycalendar(weekmask=mask, holidays=dates)
            m = hex_mask(mask)
            for _, first, last in table.RANGES:
                begin, end = day(first), day(last) + 1
                for a, b in ((begin, end), (end, begin), (begin, begin)):
                    count = numpy.busday_count(a, b, busdaycal=calendar)
                    rows.append((set_name, "count", m, number(a), number(b), "", str(int(count))))
                for start in sorted({first, last}):
                    busday = numpy.is_busday(day(start), busdaycal=calendar)
                    rows.append((set_name, "busday", m, number(day(start)), "", "", "1" if busday else "0"))
                    for n in table.STEPS:
                        for roll in ("raise", "forward", "backward"):
                            rows.append((set_name, "offset", m, number(day(start)), str(n), roll,
                                         offset_answer(day(start), n, roll, calendar)))
    calendar = numpy.busdaycalendar(weekmask="1111100", holidays=holidays["shipped"])
    numpy_names = dict(table.ROLLS)
    for rolls, spans in table.ROLL_SPANS:
        names = [numpy_names[r] for r in rolls] + ["raise"]
        for first, last in spans:
            start = datetime.date.fromisoformat(first)
            for i in range((datetime.date.fromisoformat(last) - start).days + 1):
                date = day((start + datetime.timedelta(days=i)).isoformat())
                for j, roll in enumerate(names):
                    n = table.ROLL_STEPS[(i + j) % len(table.ROLL_STEPS)]
                    rows.append(("shipped", "offset", "1F", number(date), str(n), roll,
                                 offset_answer(date, n, roll, calendar)))
    return rows


def write_why(folder):
    with open(os.path.join(folder, "why.tsv"), "w", encoding="utf-8", newline="\n") as index:
        for set_name, days in WHY_DAYS.items():
            for day in days:
                name = f"why_{set_name}_{day}.json"
                with open(os.path.join(folder, name), "w", encoding="utf-8", newline="") as out:
                    out.write(nalo(*files_of(set_name), "why", "--format", "json", day, ok=(0, 1)))
                index.write(f"{set_name}\t{days_since_epoch(day)}\t{name}\n")


class CLibraryAgainstNaloAndNumpy(unittest.TestCase):
    def test_every_answer(self):
        with tempfile.TemporaryDirectory() as folder:
            holidays = {s: write_holidays(folder, s) for s in ("shipped", "also")}
            with open(os.path.join(folder, "numpy.tsv"), "w", encoding="utf-8", newline="\n") as out:
                out.writelines("\t".join(row) + "\n" for row in numpy_rows(holidays))
            write_why(folder)
            done = subprocess.run([C_TEST, folder, os.path.join(FIXTURES, "year_end.csv"), FIXTURES],
                                  capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout[-6000:] + done.stderr)
        self.assertIn("0 failures", done.stdout)
        self.assertEqual(done.stderr, "", "the library wrote to standard error")


if __name__ == "__main__":
    if C_TEST is None:
        sys.exit(__doc__)
    unittest.main(argv=sys.argv[:1])
