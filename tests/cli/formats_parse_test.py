#!/usr/bin/python3
"""Reads nalo's csv, json and ics output back with real parsers.

Usage: formats_parse_test.py NALO FIXTURES_DIR SHIPPED_FILE

Each format must give back the rows of the text format: the same dates (the
text's "yyyy/mm/dd" as ISO dates) and the same names, in the same order.
nalo breaks, in each format, must give the runs of days off that a walk over
every day of 1900 to 2099 finds from the holidays of the csv listing.
Run by CTest with Debian's python3, which has python3-icalendar.
"""

import csv
import datetime
import io
import json
import os
import re
import subprocess
import sys
import unittest

try:
    import icalendar
except ImportError:
    sys.exit(
        "formats_parse_test: the Python module icalendar is missing; install the "
        "Debian package python3-icalendar (make test does) and run this with "
        "/usr/bin/python3, not another python on PATH")

NALO, FIXTURES, SHIPPED = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)

# Each file with the years that show what it holds.
CASES = [
    ("sample.csv (code page 932)", "sample.csv", ["--from", "2002", "--to", "2004"]),
    ("names to quote, escape and fold", "names.csv", ["--from", "1999", "--to", "2000"]),
    ("the shipped file, 1900 to 2099", None, ["--from", "1900", "--to", "2099"]),
]


def nalo(*args):
    """nalo's standard output as bytes; fails on a non-zero exit or any
    message but the pointer at nalo check of a file whose findings are
    cosmetic (names.csv holds a TAB in a name on purpose)."""
    done = subprocess.run([NALO, *args], capture_output=True, env={**os.environ, "LC_ALL": "C"})
    cosmetic = re.fullmatch(rb"nalo: .* holds lines to mend: see nalo check --file .*\n", done.stderr)
    if done.returncode != 0 or (done.stderr and not cosmetic):
        raise AssertionError(f"nalo {' '.join(args)}: exit {done.returncode}, {done.stderr.decode()!r}")
    return done.stdout


def path_of(name):
    return SHIPPED if name is None else os.path.join(FIXTURES, name)


def shown(name):
    """A name as the text format shows it: control characters escaped, so
    that no byte of a rule file drives the terminal or breaks a row."""
    out = []
    for c in name:
        code = ord(c)
        if c in "\t\n\r":
            out.append({"\t": "\\t", "\n": "\\n", "\r": "\\r"}[c])
        elif code < 0x20 or code == 0x7F:
            out.append(f"\\x{code:02x}")
        elif 0x80 <= code <= 0x9F:
            out.append(f"\\u{code:04x}")
        else:
            out.append(c)
    return "".join(out)


def text_rows(path, years):
    """(date, name) of each row of the text format."""
    rows = []
    for line in nalo("--file", path, *years).decode("utf-8").split("\n")[:-1]:
        date_text, name = line.split("\t", 1)
        rows.append((datetime.date.fromisoformat(date_text[:10].replace("/", "-")), name))
    return rows


class FormatsParseBack(unittest.TestCase):
    def each_case(self):
        for what, name, years in CASES:
            with self.subTest(what):
                rows = text_rows(path_of(name), years)
                self.assertTrue(rows)
                yield path_of(name), years, rows

    def test_csv(self):
        for path, years, rows in self.each_case():
            data = nalo("--file", path, "--format", "csv", *years)
            records = list(csv.reader(io.StringIO(data.decode("utf-8"), newline="")))
            self.assertEqual(records[0], ["date", "name"])
            self.assertEqual([(datetime.date.fromisoformat(d), shown(n)) for d, n in records[1:]], rows)
            self.assertTrue(data.endswith(b"\r\n"))
            self.assertNotIn(b"\n", data.replace(b"\r\n", b""), "every record ends in CR LF")

    def test_json(self):
        for path, years, rows in self.each_case():
            items = json.loads(nalo("--file", path, "--format", "json", *years).decode("utf-8"))
            self.assertIsInstance(items, list)
            self.assertTrue(all(set(item) == {"date", "name"} for item in items))
            self.assertEqual([(datetime.date.fromisoformat(i["date"]), shown(i["name"])) for i in items], rows)

    def test_ics(self):
        for path, years, rows in self.each_case():
            data = nalo("--file", path, "--format", "ics", *years)
            self.assertEqual(data, nalo("--file", path, "--format", "ics", *years), "the same bytes each run")
            self.assertTrue(data.endswith(b"\r\n"))
            for line in data.split(b"\r\n")[:-1]:
                self.assertNotIn(b"\n", line, "CR LF line ends only")
                self.assertLessEqual(len(line), 75, line)
                line.decode("utf-8")  # no character split by a fold

            calendar = icalendar.Calendar.from_ical(data)
            self.assertEqual(calendar.get("VERSION"), "2.0")
            self.assertTrue(calendar.get("PRODID"))
            events = calendar.walk("VEVENT")
            got = []
            for event in events:
                start = event.decoded("DTSTART")
                end = event.decoded("DTEND")
                self.assertIs(type(start), datetime.date, "an all-day event")
                self.assertEqual(end, start + datetime.timedelta(days=1))
                self.assertTrue(event.get("DTSTAMP"))
                got.append((start, shown(str(event.get("SUMMARY")))))
            self.assertEqual(got, rows)
            uids = [str(event.get("UID")) for event in events]
            self.assertEqual(len(set(uids)), len(uids), "every UID once")

    def test_query_in_each_format(self):
        path = os.path.join(FIXTURES, "names.csv")
        day = ["--date", "2000-01-01"]
        names = ["元日", "二つ目", "元日"]
        self.assertEqual(nalo("--file", path, *day).decode("utf-8").splitlines(), names)
        records = list(csv.reader(io.StringIO(nalo("--file", path, "--format", "csv", *day).decode("utf-8"))))
        self.assertEqual([n for _, n in records[1:]], names)
        items = json.loads(nalo("--file", path, "--format", "json", *day))
        self.assertEqual([i["name"] for i in items], names)
        calendar = icalendar.Calendar.from_ical(nalo("--file", path, "--format", "ics", *day))
        self.assertEqual([str(e.get("SUMMARY")) for e in calendar.walk("VEVENT")], names)

    def test_why_json_explains_every_substitute_and_citizens_holiday_of_the_shipped_file(self):
        listed = json.loads(nalo("--file", SHIPPED, "--format", "json", "--from", "1973", "--to", "2099"))
        days = sorted({item["date"] for item in listed})
        items = json.loads(nalo("why", "--file", SHIPPED, "--format", "json", *days))
        self.assertEqual(sorted((i["date"], i["name"]) for i in items),
                         sorted((i["date"], i["name"]) for i in listed))
        day = datetime.date.fromisoformat
        for item in items:
            with self.subTest(item["date"]):
                self.assertEqual(item["file"], "Nalo_ja.csv")
                self.assertTrue(item["text"].startswith(item["name"] + ","))
                rule, reason = item["rule"], item["reason"]
                self.assertLessEqual(rule["first_year"], day(item["date"]).year)
                if item["name"] == "振替休日":
                    self.assertEqual(reason["kind"], "substitute")
                    self.assertEqual(day(reason["for"]["date"]).isoweekday(), 7, "a Sunday")
                    self.assertLess(day(reason["for"]["date"]), day(item["date"]))
                elif item["name"] == "国民の休日":
                    self.assertEqual(reason["kind"], "citizens")
                    one = datetime.timedelta(days=1)
                    self.assertEqual(day(reason["before"]["date"]), day(item["date"]) - one)
                    self.assertEqual(day(reason["after"]["date"]), day(item["date"]) + one)
                else:
                    self.assertIsNone(reason)


def walked_breaks(files, weekend, min_days):
    """Every run of at least min_days days off in 1900-2099, walked day by day,
    and every run that reaches 1900-01-01 or 2099-12-31, which may be longer:
    (first, last, names in date order, each once, cut at the start, cut at
    the end)."""
    rows = list(csv.reader(io.StringIO(nalo(*files, "--format", "csv", "--from", "1900", "--to", "2099")
                                       .decode("utf-8"), newline="")))[1:]
    names = {}
    for date_text, name in rows:
        names.setdefault(datetime.date.fromisoformat(date_text), []).append(name)
    runs, run = [], None
    day, last = datetime.date(1900, 1, 1), datetime.date(2099, 12, 31)
    while day <= last:
        if day in names or day.weekday() in weekend:
            run = [day, day] if run is None else [run[0], day]
        elif run is not None:
            runs.append(run)
            run = None
        day += datetime.timedelta(days=1)
    if run is not None:
        runs.append(run)
    result = []
    for first, end in runs:
        cut_at_start, cut_at_end = first == datetime.date(1900, 1, 1), end == last
        if (end - first).days + 1 >= min_days or cut_at_start or cut_at_end:
            in_run = []
            for offset in range((end - first).days + 1):
                for name in names.get(first + datetime.timedelta(days=offset), []):
                    if name not in in_run:
                        in_run.append(name)
            result.append((first, end, in_run, cut_at_start, cut_at_end))
    return result


class BreaksAgainstAWalk(unittest.TestCase):
    CASES = [
        # files, --weekend, its weekdays (Monday 0), --min
        ([], "sat,sun", {5, 6}, "3"),
        (["--also", "year_end.csv"], "sat,sun", {5, 6}, "5"),  # cut at 2099-12-31
        ([], "sun", {6}, "2"),
        ([], "mon", {0}, "4"),  # cut at 1900-01-01, a Monday
    ]

    def test_every_format_over_every_year(self):
        for added, weekend, weekdays, min_days in self.CASES:
            files = ["--file", SHIPPED] + [path_of(f) if f.endswith(".csv") else f for f in added]
            with self.subTest(files=added, weekend=weekend, min=min_days):
                expected = walked_breaks(files, weekdays, int(min_days))
                args = [*files, "breaks", "--from", "1900", "--to", "2099", "--weekend", weekend, "--min", min_days]
                self.assertTrue(any(b[3] or b[4] for b in expected) == (weekend == "mon" or bool(added)),
                                "the cases reach the ends they say")
                got = json.loads(nalo(*args, "--format", "json"))
                self.assertEqual([(datetime.date.fromisoformat(b["first"]), datetime.date.fromisoformat(b["last"]),
                                   b["holidays"], b["cut_at_start"], b["cut_at_end"]) for b in got], expected)
                self.assertTrue(all(b["days"] == (datetime.date.fromisoformat(b["last"]) -
                                                  datetime.date.fromisoformat(b["first"])).days + 1 for b in got))
                records = list(csv.reader(io.StringIO(nalo(*args, "--format", "csv").decode("utf-8"), newline="")))
                self.assertEqual(records[0], ["first", "last", "days", "holidays", "cut_at_start", "cut_at_end"])
                self.assertEqual([(datetime.date.fromisoformat(r[0]), datetime.date.fromisoformat(r[1]),
                                   r[3].split(", ") if r[3] else [], r[4] == "1", r[5] == "1")
                                  for r in records[1:]], expected)
                self.assertTrue(all(r[4] in "01" and r[5] in "01" for r in records[1:]))
                calendar = icalendar.Calendar.from_ical(nalo(*args, "--format", "ics"))
                events = calendar.walk("VEVENT")
                self.assertEqual([(e.get("dtstart").dt, e.get("dtend").dt - datetime.timedelta(days=1))
                                  for e in events], [(first, last) for first, last, *_ in expected])
                for event, (_, _, _, cut_at_start, cut_at_end) in zip(events, expected):
                    cut = cut_at_start or cut_at_end
                    self.assertEqual("連休以上" in str(event.get("SUMMARY")), cut)
                    description = str(event.get("DESCRIPTION", ""))
                    self.assertEqual("1900-01-01" in description, cut_at_start)
                    self.assertEqual("2099-12-31" in description, cut_at_end)


if __name__ == "__main__":
    if NALO is None:
        sys.exit(__doc__)
    unittest.main(argv=sys.argv[:1])
