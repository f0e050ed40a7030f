#!/usr/bin/python3
"""nalo.exe and the console window, under wine.

Usage: console_windows_test.py WINE_SH WINEPREFIX NALO_EXE

A console window takes characters (WriteConsoleW) and shows every one,
whatever the encoding asked for; a pipe keeps the encoding's limit. Wine
gives a program a console of its own when its standard streams are a
terminal: here a pseudo-terminal. The help's example of telling the exit
statuses apart is run by wine's cmd as the help writes it.
"""

import os
import pty
import select
import subprocess
import sys
import tempfile
import unittest

WINE_SH, PREFIX, NALO = sys.argv[1:4]

# A name with a character that code page 932 lacks (é).
RULES = "Café Day,6,d1,2026,\n"


def wine(*args):
    return [WINE_SH, PREFIX, *args]


def windows_path(path):
    """path as a Windows program names it: wine's drive Z: is the root."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def in_console(args):
    """Runs nalo.exe with args, its standard streams a terminal: (status, what the terminal got)."""
    master, slave = pty.openpty()
    process = subprocess.Popen(wine(NALO, *args), stdin=slave, stdout=slave, stderr=slave)
    os.close(slave)
    shown = b""
    while True:
        ready, _, _ = select.select([master], [], [], 60)
        if not ready:
            break
        try:
            piece = os.read(master, 65536)
        except OSError:  # the terminal's other end closed
            break
        if not piece:
            break
        shown += piece
    os.close(master)
    return process.wait(timeout=60), shown.decode("utf-8", "replace")


class ConsoleShowsEveryCharacter(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.rules = os.path.join(folder.name, "rules.csv")
        with open(self.rules, "w", encoding="utf-8") as f:
            f.write(RULES)

    def test_a_name_that_code_page_932_lacks(self):
        for encoding in ("cp932", "utf-8-bom", "utf-8"):
            with self.subTest(encoding):
                status, shown = in_console(
                    ["--encoding", encoding, "--file", self.rules, "--date", "2026-06-01"])
                self.assertEqual(status, 0, shown)
                self.assertIn("Café Day", shown)
                self.assertNotIn("\ufeff", shown)

    def test_a_pipe_keeps_the_limit_of_its_encoding(self):
        run = subprocess.run(wine(NALO, "--encoding", "cp932", "--file", self.rules, "--date", "2026-06-01"),
                             capture_output=True, timeout=60)
        self.assertEqual(run.returncode, 2, run.stderr)
        self.assertEqual(run.stdout, b"")

    def test_the_help_whole_with_breaks_dash(self):
        status, shown = in_console(["--help", "--encoding", "cp932"])
        self.assertEqual(status, 0, shown)
        self.assertIn("2026-09-19 \u2013 2026-09-23", shown)
        self.assertIn("the program's name and version", shown)


class HelpsExitStatusExampleInCmd(unittest.TestCase):
    def test_cmd_tells_yes_no_and_error_apart(self):
        help_text = subprocess.run(wine(NALO, "--help"), capture_output=True, timeout=60).stdout.decode()
        lines = help_text.splitlines()
        start = lines.index("  nalo --date 2025-05-05 >nul")
        example = [line.strip() for line in lines[start:start + 2]]
        self.assertTrue(example[1].startswith("if errorlevel 2"), example)
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        for day, answer in (("2025-05-05", "yes"), ("2025-05-07", "no"), ("2025-02-30", "no answer")):
            with self.subTest(day):
                batch = os.path.join(folder.name, "example.bat")
                with open(batch, "w", newline="\r\n") as f:
                    f.write("@echo off\n")
                    f.write(example[0].replace("nalo", '"' + windows_path(NALO) + '"', 1).replace("2025-05-05", day) + " 2>nul\n")
                    f.write(example[1] + "\n")
                run = subprocess.run(wine("cmd", "/c", windows_path(batch)), capture_output=True, timeout=60)
                self.assertEqual(run.stdout.decode().strip(), answer, run.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
