"""annotate: the columns nalo annotate adds, on a pandas DataFrame."""

import datetime
import re
import warnings

import numpy

from . import _dates
from . import _library
from .calendar import NO_DAY, _opened, _roll

# The columns nalo annotate --add takes, and their header in each language.
COLUMNS = ("holiday", "workday", "next-workday", "previous-workday", "rolled")
HEADERS = {
    "ja": {"holiday": "祝日", "workday": "営業日", "next-workday": "翌営業日",
           "previous-workday": "前営業日", "rolled": "調整日"},
    "en": {column: column for column in COLUMNS},
}
_ROLL_OF = {"next-workday": "following", "previous-workday": "preceding"}

# The forms of a date nalo annotate reads in a row: 2026-05-06, 2026/5/6
# (or 2026/05/06) and 20260506, ASCII digits only.
_DATA_DATE = re.compile(r"([0-9]{4})-([0-9]{2})-([0-9]{2})|([0-9]{4})/([0-9]{1,2})/([0-9]{1,2})|"
                        r"([0-9]{4})([0-9]{2})([0-9]{2})")


def _default_calendar():
    return _opened((None, (), ("sat", "sun"), "ja", False))


def _added(add):
    names = add.split(",") if isinstance(add, str) else list(add)
    if not names:
        raise ValueError("add: no column named; take some of %s" % ", ".join(COLUMNS))
    for i, name in enumerate(names):
        if name not in COLUMNS:
            raise ValueError("add: %r is no column annotate adds; they are %s" % (name, ", ".join(COLUMNS)))
        if name in names[:i]:
            raise ValueError("add: %r given twice" % name)
    return names


def _text_day(text):
    """The day of a row's date text, as nalo annotate reads it; NO_DAY for
    text that is no date."""
    match = _DATA_DATE.fullmatch(text)
    if not match:
        return NO_DAY
    groups = [int(g) for g in match.groups() if g is not None]
    try:
        return _dates.day_of_date(datetime.date(*groups))
    except ValueError:
        return NO_DAY


def _value_day(value):
    """The day of one cell of the date column: its text read as nalo reads
    it, a date as it is (datetime: the day its clock shows)."""
    if isinstance(value, str):
        return _text_day(value)
    if isinstance(value, datetime.datetime):
        return NO_DAY if value != value else _dates.day_of_date(value.date())  # NaT is not equal to itself
    if isinstance(value, datetime.date):
        return _dates.day_of_date(value)
    if isinstance(value, numpy.datetime64):
        return NO_DAY if numpy.isnat(value) else int(value.astype("datetime64[D]").astype(numpy.int64))
    if isinstance(value, (int, numpy.integer)) and not isinstance(value, bool):
        return _text_day(str(value))  # 20260506, as a CSV reader takes its text
    if isinstance(value, (float, numpy.floating)) and value == value and float(value).is_integer():
        return _text_day(str(int(value)))  # the same in a column of numbers with gaps
    return NO_DAY


def _days_of_column(series):
    """The day of each row of series, NO_DAY where it holds none."""
    import pandas
    if isinstance(series.dtype, pandas.DatetimeTZDtype):
        series = series.dt.tz_localize(None)
    if series.dtype.kind == "M":
        return series.to_numpy().astype("datetime64[D]").view(numpy.int64)
    codes, uniques = pandas.factorize(series, use_na_sentinel=True)
    known = numpy.array([_value_day(v) for v in uniques] + [NO_DAY], dtype=numpy.int64)
    return known[codes]  # the sentinel -1 picks the last: no day


def annotate(df, column=None, add=("holiday", "workday"), *, roll="following", calendar=None, strict=False):
    """df with the columns nalo annotate adds after its last, about the
    date in column (a column label; the first column by default).

    add: which columns, of "holiday" (the day's holidays, joined by ", ",
    "" for none), "workday" (1 or 0), "next-workday" (the day, or the next
    working day when it is a day off), "previous-workday" and "rolled"
    (the day rolled by roll, a roll as Calendar.workday takes it); a
    sequence or a comma list. Each is named as nalo's header names it in
    the calendar's language (祝日, 営業日, 翌営業日, 前営業日, 調整日; or
    the English names above). calendar: a Calendar, by default the shipped
    rules.

    The column may hold text in nalo annotate's forms (2026-05-06,
    2026/5/6, 2026/05/06, 20260506), dates, or datetime64. A row without a
    date from 1900 to 2099, or whose added day would lie outside them,
    gets missing values in the added columns (None, <NA>, NaT) and a
    warning counts such rows; strict=True raises ValueError at the first
    instead. The added columns' dtypes are always object, Int8 and
    datetime64[ns], whatever the rows, so that partitions agree. The
    frame given is left as it is."""
    import pandas
    calendar = _default_calendar() if calendar is None else calendar
    names = _added(add)
    if column is None:
        if len(df.columns) == 0:
            raise ValueError("the frame has no column to read dates from")
        column = df.columns[0]
    elif column not in df.columns:
        raise KeyError("the frame has no column %r" % (column,))
    headers = [HEADERS[calendar.lang][name] for name in names]
    for header in headers:
        if header in df.columns:
            raise ValueError("the frame has a column %r already, which annotate would add" % header)
    rolls = {name: _roll(_ROLL_OF.get(name, roll)) for name in names if name not in ("holiday", "workday")}

    days = _days_of_column(df[column])
    index = days - _library.FIRST_DAY
    valid = (index >= 0) & (index <= _library.LAST_DAY - _library.FIRST_DAY)
    everywhere = bool(valid.all())
    if not everywhere:
        index = numpy.where(valid, index, 0)
    out = df.copy(deep=False)
    first_bad = None if everywhere else int(numpy.flatnonzero(~valid)[0])
    bad_rows = ~valid
    for name, header in zip(names, headers):
        if name == "holiday":
            cells = calendar._table("annotate_names")[index]
            if not everywhere:
                cells[~valid] = None
        elif name == "workday":
            cells = pandas.arrays.IntegerArray(calendar._table("workday").view(numpy.int8)[index], ~valid)
        else:
            answers = calendar._table("rolled", rolls[name])[index]
            outside = answers == NO_DAY  # the day rolls past the covered days
            if outside.any():
                bad_rows = bad_rows | outside
                first = int(numpy.flatnonzero(outside & valid)[0]) if (outside & valid).any() else None
                if first is not None and (first_bad is None or first < first_bad):
                    first_bad = first
            missing = outside | ~valid
            cells = answers.astype("datetime64[D]").astype("datetime64[ns]")
            if missing.any():
                cells[missing] = numpy.datetime64("NaT")
        out[header] = cells
    if first_bad is not None:
        _report_rows(df, column, names, rolls, calendar, days, valid, int(bad_rows.sum()), first_bad, strict)
    return out


def _report_rows(df, column, names, rolls, calendar, days, valid, count, first, strict):
    label = df.index[first]
    value = df[column].iloc[first]
    if valid[first]:
        shown = str(numpy.datetime64(int(days[first]), "D"))
        name = next(n for n in names if n in rolls and calendar._table("rolled", rolls[n])[
            days[first] - _library.FIRST_DAY] == NO_DAY)
        why = "the %s of %s lies outside 1900 to 2099" % (name, shown)
    else:
        why = "no date from 1900 to 2099: %r" % (value,)
    if strict:
        raise ValueError("row %r of column %r: %s" % (label, column, why))
    warnings.warn("%d rows without an answer, their added cells missing; the first, row %r of column %r: %s"
                  % (count, label, column, why), stacklevel=3)
