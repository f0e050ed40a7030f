#!/usr/bin/python3
"""nalo's exit statuses as its manual page states them, run.

Usage: man_exit_status_test.py NALO MAN_PAGE FIXTURES_DIR SHIPPED_FILE

Every statement of an exit status in nalo.1 is keyed to rows of SITUATIONS,
each a command in that situation: a situation listed under EXIT STATUS (by
words of its item, under the status it is listed at), and each "exit N",
"exits N" or "exit status is N" of the other sections (by words around it,
found once in the page). Each command runs, and its status must be the one
the page states. A statement without a row, a row whose words the page no
longer holds and a status that differs all fail, so that the page and the
program cannot drift apart unseen.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

NALO, MAN_PAGE, FIXTURES, SHIPPED = sys.argv[1:5] if len(sys.argv) >= 5 else (None,) * 4
TMP = tempfile.mkdtemp(prefix="twnalo_man_exit_")

# A statement of an exit status: "exit 2", "exits 2", "exit status 2",
# "the exit status is 1", "the exit status of breaks is then 1", and one
# that leaves "exit" out after another: "Exit 0, or 1 when ...".
CLAIM = re.compile(r"\bexit(?:s|(?: status)(?: of \w+)?(?: is)?(?: then)?)? ([0-9])\b"
                   r"|[,;] (?:or )?([0-9]) (?:when|otherwise)\b", re.IGNORECASE)


def claims(text):
    """The statuses that text states, in order."""
    return [m.group(1) or m.group(2) for m in CLAIM.finditer(text)]


def fixture(name):
    return os.path.join(FIXTURES, name)


def scratch(name, text=None):
    """A file of the test's own folder, written when text is given."""
    path = os.path.join(TMP, name)
    if text is not None:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    return path


SAMPLE, ABSENT, BAD_LINES = fixture("sample.csv"), fixture("absent.csv"), fixture("bad_lines.csv")
FEB29, EQX, MISTAKES = fixture("company_day_feb29.csv"), fixture("upper_case_eqx.csv"), fixture("mistakes.csv")
AGREES, DIFFERS = fixture("official_2019_2020.csv"), fixture("official_differences.csv")
GOOD_ROWS = scratch("good_rows.csv", "d,x\n2026-05-06,1\n2026-05-07,2\n")
BAD_ROW = scratch("bad_row.csv", "2026-05-07\nnot a date\n")
UNCLOSED_QUOTE = scratch("unclosed_quote.csv", "2026-05-07,\"x\n")
COLUMN_TWICE = scratch("column_twice.csv", "d,d\n2026-05-07,x\n")
# UTF-8 with a stray Latin-1 byte: no one encoding.
MIXED = scratch("mixed.csv")
with open(MIXED, "wb") as mixed:
    mixed.write("d,名\n".encode("utf-8") + b"2026-05-07,caf\xe9\n")
# sample.csv's holidays of 2003 under their own names: every name agrees.
SAME_NAMES = scratch("same_names.csv", "日付,名称\n2003/1/1,元日\n2003/1/13,成人の日\n2003/3/21,春分の日\n2003/7/21,海の日\n")
LARGE_LIST = scratch("large.csv", "")
os.truncate(LARGE_LIST, (4 << 20) + 1)
# nalo alone in a folder: no rule file beside it, nor in the user's folder.
ALONE = os.path.join(TMP, "alone", os.path.basename(NALO or "nalo"))
WORKDAYS = ["workdays", "--from", "2026-01-01", "--to", "2026-12-31"]

# (status, words of the page, nalo's arguments[, where standard output goes]);
# arguments that begin with "ALONE" run the copy of nalo in a folder of its
# own instead.
SITUATIONS = [
    # EXIT STATUS, 0.
    (0, "a listing of a YEAR or of --from to --to that met no error", ["--file", SAMPLE, "2003"]),
    (0, "a listing of a YEAR or of --from to --to that met no error", ["--file", SAMPLE, "--from", "2002", "--to", "2004"]),
    (0, "every day of --date or of why a holiday", ["--file", SHIPPED, "--date", "2019-05-01", "--date", "2003-07-21"]),
    (0, "every day of --date or of why a holiday", ["--file", SHIPPED, "why", "2026-09-22"]),
    (0, "a workday DAY that is a working day", ["--file", SHIPPED, "workday", "2025-05-07"]),
    (0, "the count of workdays, the day of a step or a roll of workday", ["--file", SHIPPED, *WORKDAYS]),
    (0, "the count of workdays, the day of a step or a roll of workday", ["--file", SHIPPED, "workday", "2025-05-02", "+1"]),
    (0, "the count of workdays, the day of a step or a roll of workday",
     ["--file", SHIPPED, "workday", "2026-05-31", "--roll", "modified-following"]),
    (0, "the breaks of breaks", ["--file", SHIPPED, "breaks", "2026"]),
    (0, "a CSV file of annotate whose every row has its date", ["--file", SHIPPED, "annotate", GOOD_ROWS]),
    (0, "the page or picture of calendar", ["--file", SHIPPED, "calendar", "2026"]),
    (0, "the page or picture of calendar", ["--file", SHIPPED, "calendar", "2026", "--format", "svg"]),
    (0, "a CSV file of annotate whose every row has its date",
     ["--file", SHIPPED, "annotate", GOOD_ROWS, "--add", "rolled", "--roll", "preceding"]),
    (0, "check finding no problem", ["check", "--file", SHIPPED]),
    (0, "compare finding every date the same", ["compare", "--file", SHIPPED, AGREES]),
    (0, "compare finding every date the same", ["compare", "--names", "--file", SAMPLE, SAME_NAMES]),
    (0, "--help and --version", ["--help"]),
    (0, "--help and --version", ["--version"]),
    (0, "--help and --version", ["why", "--help"]),
    # EXIT STATUS, 1.
    (1, "a day of --date or of why that is no holiday", ["--file", SHIPPED, "--date", "2019-05-07"]),
    (1, "a day of --date or of why that is no holiday", ["--file", SHIPPED, "--date", "2003-07-21", "--date", "2003-07-22"]),
    (1, "a day of --date or of why that is no holiday", ["--file", SHIPPED, "why", "2026-05-07"]),
    (1, "a workday DAY that is no working day", ["--file", SHIPPED, "workday", "2025-05-10"]),
    (1, "a workday DAY that is no working day", ["--file", SHIPPED, "workday", "2025-05-05"]),
    (1, "check finding a problem", ["check", "--file", MISTAKES]),
    (1, "compare finding a date that differs", ["compare", "--file", SHIPPED, DIFFERS]),
    (1, "compare finding a date that differs", ["compare", "--names", "--file", SHIPPED, AGREES]),
    (1, "--format ics without a holiday to list, or breaks without a break", ["--file", SAMPLE, "--format", "ics", "1900"]),
    (1, "--format ics without a holiday to list, or breaks without a break",
     ["--file", SAMPLE, "--format", "ics", "--date", "1900-01-01"]),
    (1, "--format ics without a holiday to list, or breaks without a break",
     ["--file", SHIPPED, "breaks", "2026", "--min", "11", "--format", "ics"]),
    (1, "annotate meeting a row without a date that can be read", ["--file", SHIPPED, "annotate", BAD_ROW]),
    (1, "annotate meeting a row without a date that can be read",
     ["--file", SHIPPED, "annotate", BAD_ROW, "--output", scratch("out.csv")]),
    # EXIT STATUS, 2.
    (2, "wrong arguments, wherever --help or --version stand", ["--bogus"]),
    (2, "wrong arguments, wherever --help or --version stand", ["10000"]),
    (2, "wrong arguments, wherever --help or --version stand", ["--version", "--bogus"]),
    (2, "wrong arguments, wherever --help or --version stand", ["--bogus", "--help"]),
    (2, "wrong arguments, wherever --help or --version stand", ["annotate", "--roll", "following"]),
    (2, "a day or a step of workdays or workday beyond", ["--file", SHIPPED, "workday", "2099-12-29", "+3"]),
    (2, "a day or a step of workdays or workday beyond",
     ["--file", SHIPPED, "workdays", "--from", "2099-12-01", "--to", "2100-01-01"]),
    (2, "a rule file that cannot be read, whichever command reads it", ["--file", ABSENT, "2026"]),
    (2, "a rule file that cannot be read, whichever command reads it", ["--file", FIXTURES, "2026"]),
    (2, "a rule file that cannot be read, whichever command reads it", ["--file", ABSENT, "--date", "2026-01-01"]),
    (2, "a rule file that cannot be read, whichever command reads it", ["check", "--file", ABSENT]),
    (2, "a rule file that cannot be read, whichever command reads it", ["why", "--file", ABSENT, "2026-01-01"]),
    (2, "a rule file that cannot be read, whichever command reads it", ["compare", "--file", ABSENT, AGREES]),
    (2, "a rule file that cannot be read, whichever command reads it", ["--file", ABSENT, *WORKDAYS]),
    (2, "a rule file that cannot be read, whichever command reads it", ["--file", ABSENT, "workday", "2026-01-01"]),
    (2, "a rule file that cannot be read, whichever command reads it",
     ["--file", ABSENT, "workday", "2026-01-01", "+1"]),
    (2, "a rule file that cannot be read, whichever command reads it", ["--file", ABSENT, "breaks", "2026"]),
    (2, "a rule file that cannot be read, whichever command reads it", ["--file", ABSENT, "annotate", GOOD_ROWS]),
    (2, "a rule file that cannot be read, whichever command reads it", ["--also", ABSENT, "2026"]),
    (2, "a rule file that cannot be read, whichever command reads it", ["--also", ABSENT, *WORKDAYS]),
    (2, "a rule file that cannot be read, whichever command reads it", ["--also", ABSENT, "workday", "2026-01-01"]),
    (2, "a rule file that cannot be read, whichever command reads it", ["ALONE", "2026"]),
    (2, "a malformed rule line or a day that does not exist", ["--file", BAD_LINES, "2003"]),
    (2, "a malformed rule line or a day that does not exist", ["--file", FEB29, "2026"]),
    (2, "a malformed rule line or a day that does not exist", ["--file", FEB29, "--date", "2026-05-05"]),
    (2, "a malformed rule line or a day that does not exist", ["why", "--file", BAD_LINES, "2003-01-01"]),
    (2, "a malformed rule line or a day that does not exist", ["--file", BAD_LINES, *WORKDAYS]),
    (2, "a malformed rule line or a day that does not exist", ["--file", FEB29, "workday", "2026-05-05"]),
    (2, "a malformed rule line or a day that does not exist", ["--file", BAD_LINES, "breaks", "2003"]),
    (2, "a malformed rule line or a day that does not exist", ["compare", "--file", BAD_LINES, AGREES]),
    (2, "a malformed rule line or a day that does not exist", ["--file", BAD_LINES, "annotate", GOOD_ROWS]),
    (2, "a rule file in which check would find a field read otherwise than written", ["--file", EQX, "2026"]),
    (2, "a rule file in which check would find a field read otherwise than written",
     ["--file", EQX, "--date", "2026-03-20"]),
    (2, "an official list of compare that cannot be read or is none", ["compare", "--file", SHIPPED, ABSENT]),
    (2, "an official list of compare that cannot be read or is none", ["compare", "--file", SHIPPED, SHIPPED]),
    (2, "an input of annotate that cannot be read", ["--file", SHIPPED, "annotate", ABSENT]),
    (2, "an input of annotate that cannot be read",
     ["--file", SHIPPED, "annotate", GOOD_ROWS, "--output", scratch("no_folder/out.csv")]),
    (2, "an input of annotate that cannot be read", ["--file", SHIPPED, "annotate", BAD_ROW, "--strict"]),
    (2, "standard output that cannot be written", ["--file", SAMPLE, "2003"], "/dev/full"),
    (2, "standard output that cannot be written", ["--version"], "/dev/full"),
    (2, "standard output that cannot be written", ["--file", SHIPPED, *WORKDAYS], "/dev/full"),
    (2, "After such an error a listing, and breaks, print what they have and exit 2", ["--file", BAD_LINES, "2003"]),
    (2, "After such an error a listing, and breaks, print what they have and exit 2",
     ["--file", BAD_LINES, "breaks", "2003"]),
    (2, "the listing prints what it has and exits 2", ["--file", EQX, "2026"]),
    (2, "the listing prints what it has and exits 2", ["--file", EQX, "why", "2026-03-20"]),
    # OPTIONS.
    (0, "its rows in that format), and exit 0", ["--file", SHIPPED, "--date", "2019-05-01"]),
    (0, "its rows in that format), and exit 0", ["--file", SHIPPED, "--format", "csv", "--date", "2019-05-01"]),
    (1, "print nothing and exit 1 when the day is no holiday", ["--file", SHIPPED, "--date", "2019-05-07"]),
    (1, "Without a holiday nothing is written and the exit status is 1", ["--file", SAMPLE, "--format", "ics", "1900"]),
    (2, "check and compare take no --lang (exit 2)", ["check", "--lang", "en"]),
    (2, "check and compare take no --lang (exit 2)", ["compare", "--lang", "en", AGREES]),
    (2, "nothing is listed or counted, and the exit status is 2", ["--file", SAMPLE, "--also", ABSENT, "2003"]),
    (2, "nothing is listed or counted, and the exit status is 2", ["--file", SHIPPED, "--also", ABSENT, *WORKDAYS]),
    (2, "read the main file alone and take no --also (exit 2)", ["check", "--also", SAMPLE]),
    (2, "read the main file alone and take no --also (exit 2)", ["compare", "--also", SAMPLE, AGREES]),
    (2, "with any other command are wrong arguments (exit 2)", ["--weekend", "sat", "2026"]),
    (2, "with any other command are wrong arguments (exit 2)", ["workday", "2026-01-01", "--weekend", "sat,xyz"]),
    (2, "with any other command are wrong arguments (exit 2)", ["workday", "2026-01-01", "--weekend", "sat,sat"]),
    (2, "with any other command are wrong arguments (exit 2)",
     ["workday", "2026-01-01", "--weekend", "sat", "--weekend", "sun"]),
    (1, "a name that differs fails too (exit 1)", ["compare", "--names", "--file", SHIPPED, AGREES]),
    (2, "Without compare: exit 2", ["--names", "2026"]),
    (0, "Show the help and exit 0", ["--help"]),
    (0, "Show the help and exit 0", ["-h"]),
    (0, "Show the program's name and version and exit 0", ["--version"]),
    (2, "a wrong argument before or after them is a usage error all the same (exit 2)", ["--version", "--bogus"]),
    (2, "a wrong argument before or after them is a usage error all the same (exit 2)", ["--bogus", "--version"]),
    (2, "a wrong argument before or after them is a usage error all the same (exit 2)", ["--help", "abc"]),
    (2, "a wrong argument before or after them is a usage error all the same (exit 2)", ["abc", "-h"]),
    (2, "may be given once only, and one command word at most (exit 2)", ["--file", SAMPLE, "--file", SAMPLE]),
    (2, "may be given once only, and one command word at most (exit 2)", ["check", "why", "2026-01-01"]),
    # Commands.
    (0, "Exit 0 when the file is clean", ["check", "--file", SHIPPED]),
    (1, "exit 1 when check found a problem", ["check", "--file", MISTAKES]),
    (2, "exit 2 when the file cannot be read", ["check", "--file", ABSENT]),
    (2, "check takes nothing but --file (exit 2)", ["check", "2026"]),
    (0, "Exit 0 when every day is a holiday", ["--file", SHIPPED, "why", "2026-09-22", "2026-05-06"]),
    (1, "exit 1 when a day is none", ["--file", SHIPPED, "why", "2026-09-22", "2026-05-07"]),
    (2, "exit 2, with no answer, when a rule file cannot be read or gave a message",
     ["why", "--file", ABSENT, "2026-01-01"]),
    (2, "exit 2, with no answer, when a rule file cannot be read or gave a message",
     ["why", "--file", FEB29, "2026-05-05"]),
    (2, "a format other than text and json is a wrong argument (exit 2)", ["why", "--format", "csv", "2026-01-01"]),
    (2, "a format other than text and json is a wrong argument (exit 2)", ["why", "2026", "2026-01-01"]),
    (2, "a format other than text and json is a wrong argument (exit 2)", ["why", "--names", "2026-01-01"]),
    (0, "Exit 0 when every date agrees", ["compare", "--file", SHIPPED, AGREES]),
    (1, "exit 1 when a date differs", ["compare", "--file", SHIPPED, DIFFERS]),
    (2, "exit 2 when the rule file cannot be read or gave a message, or when OFFICIAL.csv cannot be read, is "
        "larger than 4 MiB or is no such list", ["compare", "--file", ABSENT, AGREES]),
    (2, "exit 2 when the rule file cannot be read or gave a message, or when OFFICIAL.csv cannot be read, is "
        "larger than 4 MiB or is no such list", ["compare", "--file", BAD_LINES, AGREES]),
    (2, "exit 2 when the rule file cannot be read or gave a message, or when OFFICIAL.csv cannot be read, is "
        "larger than 4 MiB or is no such list", ["compare", "--file", SHIPPED, ABSENT]),
    (2, "exit 2 when the rule file cannot be read or gave a message, or when OFFICIAL.csv cannot be read, is "
        "larger than 4 MiB or is no such list", ["compare", "--file", SHIPPED, LARGE_LIST]),
    (2, "exit 2 when the rule file cannot be read or gave a message, or when OFFICIAL.csv cannot be read, is "
        "larger than 4 MiB or is no such list", ["compare", "--file", SHIPPED, fixture("official_no_such_day.csv")]),
    (2, "takes nothing but --file and --names (exit 2)", ["compare", "--format", "text", AGREES]),
    (2, "Both days are needed, and the first may not come after the second (exit 2)",
     ["workdays", "--from", "2026-01-02", "--to", "2026-01-01"]),
    (2, "Both days are needed, and the first may not come after the second (exit 2)", ["workdays", "--from", "2026-01-02"]),
    (0, "Exit 0 with the count", ["--file", SHIPPED, *WORKDAYS]),
    (2, "exit 2, with no count, when a rule file cannot be read or gave a message", ["--file", ABSENT, *WORKDAYS]),
    (2, "exit 2, with no count, when a rule file cannot be read or gave a message", ["--file", BAD_LINES, *WORKDAYS]),
    (1, "Say why DAY is no working day and exit 1", ["--file", SHIPPED, "workday", "2025-05-05"]),
    (1, "Say why DAY is no working day and exit 1", ["--file", SHIPPED, "workday", "2025-05-10"]),
    (0, "Print working day (営業日) and exit 0 when it is one", ["--file", SHIPPED, "workday", "2025-05-07"]),
    (2, "When a rule file cannot be read or gave a message, print no answer and exit 2",
     ["--file", ABSENT, "workday", "2025-05-07"]),
    (2, "When a rule file cannot be read or gave a message, print no answer and exit 2",
     ["--file", FEB29, "workday", "2026-05-05"]),
    (0, "Exit 0 with the day", ["--file", SHIPPED, "workday", "2025-01-06", "-3"]),
    (2, "exit 2, with no day, when a rule file cannot be read or gave a message",
     ["--file", ABSENT, "workday", "2025-01-06", "-3"]),
    (2, "exit 2, with no day, when a rule file cannot be read or gave a message",
     ["--file", FEB29, "workday", "2026-05-01", "+1"]),
    (2, "--roll without that column is a wrong argument (exit 2)", ["annotate", "--roll", "following"]),
    (2, "--roll without that column is a wrong argument (exit 2)",
     ["annotate", "--add", "next-workday", "--roll", "following"]),
    (1, "without a break nothing is written and the exit status of breaks is 1",
     ["--file", SHIPPED, "breaks", "2026", "--min", "11", "--format", "ics"]),
    (0, "Exit 0 otherwise", ["--file", SHIPPED, "breaks", "2026", "--min", "11"]),
    (2, "exit 2 when a rule file cannot be read, or when it gave a message", ["--file", ABSENT, "breaks", "2026"]),
    (2, "exit 2 when a rule file cannot be read, or when it gave a message", ["--file", FEB29, "breaks", "2026"]),
    (1, "then a count); the exit status is then 1", ["--file", SHIPPED, "annotate", BAD_ROW]),
    (2, "a header that names the column twice: exit status 2",
     ["--file", BAD_LINES, "annotate", GOOD_ROWS]),
    (2, "a header that names the column twice: exit status 2",
     ["--file", SHIPPED, "annotate", ABSENT]),
    (2, "a header that names the column twice: exit status 2",
     ["--file", SHIPPED, "annotate", UNCLOSED_QUOTE]),
    (2, "a header that names the column twice: exit status 2",
     ["--file", SHIPPED, "annotate", COLUMN_TWICE, "--column", "d"]),
    (2, "is refused before anything is written, exit status 2", ["--file", SHIPPED, "annotate", MIXED]),
    (2, "and no page is written (exit 2)", ["--file", FEB29, "calendar", "2026"]),
    (2, "and no page is written (exit 2)", ["--file", BAD_LINES, "calendar", "2003"]),
    (2, "a year outside 1900 to 2099 is a usage error (exit 2)", ["calendar", "2100"]),
    (2, "a year outside 1900 to 2099 is a usage error (exit 2)", ["calendar", "1899"]),
    (2, "the first row without a date stops the run with exit status 2",
     ["--file", SHIPPED, "annotate", BAD_ROW, "--strict"]),
    (2, "A day outside them, or a step that leaves them, is an error with exit status 2",
     ["--file", SHIPPED, "workday", "2100-01-01"]),
    (2, "A day outside them, or a step that leaves them, is an error with exit status 2",
     ["--file", SHIPPED, "workday", "1900-01-02", "-2"]),
    (2, "A day outside them, or a step that leaves them, is an error with exit status 2",
     ["--file", SHIPPED, "workdays", "--from", "1899-12-31", "--to", "1900-01-02"]),
    (2, "a message stops the answer, with exit status 2", ["--file", FEB29, "workday", "2026-05-01", "+1"]),
    (2, "a message stops the answer, with exit status 2", ["--file", FEB29, *WORKDAYS]),
    (2, "workdays takes no word but its options and workday no --from or --to; neither takes --date (exit 2)",
     ["workdays", "2026", "--from", "2026-01-01", "--to", "2026-01-02"]),
    (2, "workdays takes no word but its options and workday no --from or --to; neither takes --date (exit 2)",
     ["workday", "2026-01-01", "--from", "2026-01-01", "--to", "2026-01-02"]),
    (2, "workdays takes no word but its options and workday no --from or --to; neither takes --date (exit 2)",
     ["workdays", "--from", "2026-01-01", "--to", "2026-01-02", "--date", "2026-01-01"]),
    # EXAMPLES.
    (1, "The last day is none, so the exit status is 1",
     ["--file", SHIPPED, "why", "2026-09-22", "2026-05-06", "2026-05-07"]),
]


def rendered_page():
    """nalo.1 as man shows it, a line a paragraph (or a list's item)."""
    env = {**os.environ, "LC_ALL": "C.UTF-8", "MANWIDTH": "4000"}
    done = subprocess.run(["man", "--nh", "--nj", "-E", "UTF-8", "-l", MAN_PAGE], env=env, capture_output=True,
                          text=True, check=True)
    return done.stdout


def flat(text):
    return " ".join(text.split())


def exit_status_items(page):
    """(status, text) of each item listed under a status of EXIT STATUS."""
    items, section, status = [], None, None
    for line in page.splitlines():
        if line and not line[0].isspace():
            section, status = line.strip(), None
        elif section != "EXIT STATUS" or not line.strip():
            continue
        elif match := re.match(r" {7}([0-9]) {2,}", line):
            status = int(match.group(1))
        elif (match := re.match(r" {8,}\u2022 (.*)", line)) and status is not None:
            items.append((status, flat(match.group(1))))
        else:
            status = None  # a paragraph of the section's own
    return items


def run_nalo(args, stdout):
    program = NALO
    if args and args[0] == "ALONE":
        program, args = ALONE, args[1:]
    env = {**os.environ, "LC_ALL": "C", "XDG_CONFIG_HOME": os.path.join(TMP, "no_config")}
    with open(stdout, "wb") if stdout else open(os.devnull, "wb") as out:
        done = subprocess.run([program, *args], env=env, stdin=subprocess.DEVNULL, stdout=out,
                              stderr=subprocess.PIPE, timeout=120)
    return done.returncode, done.stderr.decode("utf-8", "replace")


class ManPageExitStatus(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        os.makedirs(os.path.dirname(ALONE), exist_ok=True)
        shutil.copy(NALO, ALONE)
        cls.page = rendered_page()
        cls.text = flat(cls.page)
        cls.items = exit_status_items(cls.page)

    def test_the_exit_status_section_lists_situations_under_each_status(self):
        for status in (0, 1, 2):
            self.assertGreaterEqual(sum(1 for s, _ in self.items if s == status), 3, f"{status}: {self.items}")

    def test_each_row_is_words_of_the_page_stating_its_status(self):
        for status, words, *_ in SITUATIONS:
            with self.subTest(words=words):
                stated = claims(words)
                if stated:
                    self.assertEqual(stated, [str(status)], "one statement of the row's status")
                    self.assertEqual(self.text.count(words), 1, "words found once in the page")
                else:
                    listed = [s for s, item in self.items if words in item]
                    self.assertEqual(listed, [status], "words of one item, listed under the row's status")

    def test_every_statement_of_the_page_has_a_row(self):
        keyed = {words for _, words, *_ in SITUATIONS}
        for status, item in self.items:
            with self.subTest(item=item):
                self.assertTrue(any(words in item for words in keyed), f"no row for {status}: {item}")
        rest = self.text
        for words in sorted(keyed, key=len, reverse=True):
            if claims(words):
                rest = rest.replace(words, " | ")
        unkeyed = [rest[max(0, m.start() - 80):m.end() + 20] for m in CLAIM.finditer(rest)]
        self.assertEqual(unkeyed, [], "statements of an exit status without a row")

    def test_nalo_exits_as_the_page_says(self):
        for status, words, args, *stdout in SITUATIONS:
            with self.subTest(words=words, args=" ".join(args)):
                code, err = run_nalo(args, stdout[0] if stdout else None)
                self.assertEqual(code, status, err)
                if status == 2:
                    self.assertNotEqual(err, "", "an error is never silent")


if __name__ == "__main__":
    try:
        unittest.main(argv=sys.argv[:1])
    finally:
        shutil.rmtree(TMP, ignore_errors=True)
