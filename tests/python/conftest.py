"""What the tests of the twnalo package share: nalo, the rule files, and
nalo's answers read back.

CTest sets NALO (the nalo of this build), TWNALO_SOURCE_DIR, and the paths
by which the build's package and library are found (PYTHONPATH,
TWNALO_LIBRARY)."""

import csv
import functools
import io
import os
import subprocess

import pytest

SOURCE = os.environ.get("TWNALO_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
SHIPPED = os.path.abspath(os.path.join(SOURCE, "data", "Nalo_ja.csv"))
FIXTURES = os.path.abspath(os.path.join(SOURCE, "tests", "cli", "fixtures"))
YEAR_END = os.path.join(FIXTURES, "year_end.csv")


def nalo(*args, ok=(0,), stdin=None):
    """nalo's standard output (UTF-8 text) under the C locale; fails on an
    exit status outside ok."""
    done = subprocess.run([os.environ["NALO"], *args], capture_output=True, input=stdin,
                          env={**os.environ, "LC_ALL": "C"})
    if done.returncode not in ok:
        raise AssertionError("nalo %s: exit %d, %s" % (" ".join(args), done.returncode, done.stderr.decode()))
    return done.stdout.decode("utf-8")


def csv_rows(text):
    return list(csv.reader(io.StringIO(text, newline="")))


def cells(frame):
    """Each row of frame as nalo's CSV writes it: missing values empty."""
    import pandas

    def text(value):
        if value is None or value is pandas.NA or value is pandas.NaT:
            return ""
        if isinstance(value, pandas.Timestamp):
            return value.strftime("%Y-%m-%d")
        return str(value)
    return [[text(v) for v in row] for row in frame.astype(object).itertuples(index=False)]


@functools.cache
def nalo_listing(files, lang="ja"):
    """nalo's listing of 1900-2099 for files (main, *also), as (date, name) rows."""
    args = ["--file", files[0]]
    for also in files[1:]:
        args += ["--also", also]
    return csv_rows(nalo(*args, "--lang", lang, "--format", "csv", "--from", "1900", "--to", "2099"))[1:]


@pytest.fixture(scope="session")
def twnalo():
    import twnalo
    return twnalo


@pytest.fixture(scope="session")
def cal(twnalo):
    """The shipped rules."""
    return twnalo.Calendar(SHIPPED)


@pytest.fixture(scope="session")
def cal_also(twnalo):
    """The shipped rules with a company's year end added."""
    return twnalo.Calendar(SHIPPED, also=[YEAR_END])
