"""Anything date-like as the int64 days the library takes, and the answer
put back into the shape it came in."""

import datetime
import re
import sys

import numpy

from . import _library

EPOCH_ORDINAL = datetime.date(1970, 1, 1).toordinal()
FIRST = datetime.date(1900, 1, 1)
LAST = datetime.date(2099, 12, 31)
COVERED = "outside 1900-01-01 to 2099-12-31, the days the holiday file covers"

_ISO = re.compile(r"[0-9]{4}-[0-9]{2}-[0-9]{2}")
_NAT = numpy.iinfo(numpy.int64).min


def _pandas():
    """pandas when the caller has imported it: an object can be pandas' only then."""
    return sys.modules.get("pandas")


def day_of_date(date):
    """The library's day of a datetime.date."""
    return date.toordinal() - EPOCH_ORDINAL


def date_of_day(day):
    return datetime.date.fromordinal(int(day) + EPOCH_ORDINAL)


def _iso_day(text):
    if not _ISO.fullmatch(text):
        raise ValueError("%r is no date: a date is written YYYY-MM-DD" % text)
    try:
        return day_of_date(datetime.date.fromisoformat(text))
    except ValueError:
        raise ValueError("%r is no date: no such day" % text) from None


def scalar_day(value):
    """The day of one date-like value (datetime.date or datetime, a
    YYYY-MM-DD str, numpy.datetime64); the day as it came, unchecked
    against the covered days; ValueError for NaT, TypeError for no date."""
    if isinstance(value, datetime.datetime):
        pandas = _pandas()
        if pandas is not None and value is pandas.NaT:
            raise ValueError("NaT is no date")
        return day_of_date(value.date())  # the day its clock shows
    if isinstance(value, datetime.date):
        return day_of_date(value)
    if isinstance(value, str):
        return _iso_day(value)
    if isinstance(value, numpy.datetime64):
        if numpy.isnat(value):
            raise ValueError("NaT is no date")
        return int(value.astype("datetime64[D]").astype(numpy.int64))
    raise TypeError("%r is no date: give a datetime.date, a 'YYYY-MM-DD' str or a numpy.datetime64" % (value,))


def check_scalar(day, value):
    """day, or ValueError when it lies outside the covered days."""
    if not _library.FIRST_DAY <= day <= _library.LAST_DAY:
        raise ValueError("%s is %s" % (_shown(value), COVERED))
    return day


def _shown(value):
    if isinstance(value, (datetime.date, numpy.datetime64)):
        return str(value)
    return repr(value)


class Dates:
    """Date-like input as one contiguous int64 array of days, with what it
    takes to answer in the input's own shape."""

    __slots__ = ("days", "scalar", "shape", "index", "_name", "_source")

    def __init__(self, days, scalar=None, shape=None, index=None, name=None, source=None):
        self.days = days
        self.scalar = scalar  # "date" or "datetime64" for one value
        self.shape = () if scalar else days.shape if shape is None else shape
        self.index = index  # pandas' index to align a Series on
        self._name = name
        self._source = source  # the values as given, for messages

    def answer(self, values):
        """values (one a day, in order) in the input's shape: a scalar, an
        ndarray of the input's shape, or a pandas Series on its index."""
        if self.scalar is not None:
            value = values[0]
            return value.item() if isinstance(value, numpy.generic) else value
        if self.index is not None:
            pandas = _pandas()
            if values.dtype.kind == "M":
                values = values.astype("datetime64[ns]")  # pandas' one unit of dates
            return pandas.Series(values, index=self.index, name=self._name, copy=False)
        return values.reshape(self.shape)

    def answer_dates(self, days):
        """The days days as dates in the input's shape: datetime.date for a
        datetime.date or str, numpy.datetime64 for the rest."""
        if self.scalar == "date":
            return date_of_day(days[0])
        if self.scalar == "datetime64":
            return days.view("datetime64[D]")[0]
        return self.answer(days.view("datetime64[D]"))

    def shown(self, i):
        """The i-th input as a message names it."""
        day = int(self.days[i])
        where = "" if self.scalar is not None else " (item %d)" % i
        if day == _NAT:
            return "NaT" + where
        if self._source is not None:
            return _shown(self._source[i]) + where
        return str(numpy.datetime64(day, "D")) + where

    def outside_error(self):
        """The ValueError that names the first day outside the covered days."""
        days = self.days
        bad = numpy.flatnonzero((days < _library.FIRST_DAY) | (days > _library.LAST_DAY))
        i = int(bad[0]) if bad.size else 0
        if int(days[i]) == _NAT:
            return ValueError("%s is no date" % self.shown(i))
        return ValueError("%s is %s" % (self.shown(i), COVERED))


def _days_of_datetime64(array):
    """int64 days of a datetime64 ndarray, a view where it is of days already."""
    if array.dtype != numpy.dtype("datetime64[D]"):
        array = array.astype("datetime64[D]")  # numpy floors: 23:59 is still that day
    return numpy.ascontiguousarray(array).view(numpy.int64)


def _days_of_objects(values):
    """int64 days of a flat sequence of date-like values, each read as
    scalar_day reads one; NaT and None give the NaT day, which no call
    takes, so that the message names its place."""
    days = numpy.empty(len(values), dtype=numpy.int64)
    seen = {}
    for i, value in enumerate(values):
        try:
            days[i] = seen[value]
            continue
        except (KeyError, TypeError):
            pass
        if value is None or (isinstance(value, (float, numpy.floating)) and value != value):
            day = _NAT
        else:
            try:
                day = scalar_day(value)
            except ValueError as error:
                if "NaT" not in str(error):
                    raise ValueError("%s (item %d)" % (error, i)) from None
                day = _NAT
        try:
            seen[value] = day
        except TypeError:
            pass
        days[i] = day
    return days


def dates(x):
    """Dates of x: a datetime.date, a YYYY-MM-DD str, a numpy.datetime64, a
    sequence or ndarray of them, a pandas Series, Index or DatetimeIndex."""
    if isinstance(x, (datetime.date, str, numpy.datetime64)):
        scalar = "datetime64" if isinstance(x, numpy.datetime64) else "date"
        return Dates(numpy.array([scalar_day(x)], dtype=numpy.int64), scalar=scalar, source=[x])
    pandas = _pandas()
    if pandas is not None and isinstance(x, (pandas.Series, pandas.Index)):
        return _pandas_dates(pandas, x)
    if isinstance(x, numpy.ndarray):
        if x.dtype.kind == "M":
            return Dates(_days_of_datetime64(x).reshape(-1), shape=x.shape)
        flat = x.reshape(-1)
        return Dates(_days_of_objects(flat), shape=x.shape, source=flat)
    if isinstance(x, (list, tuple)) or hasattr(x, "__len__") and hasattr(x, "__getitem__"):
        values = list(x)
        return Dates(_days_of_objects(values), shape=(len(values),), source=values)
    raise TypeError("%r is no date nor a sequence of dates" % (x,))


def _pandas_dates(pandas, x):
    index = x if isinstance(x, pandas.Index) else x.index
    name = None if isinstance(x, pandas.Index) else x.name
    dtype = x.dtype
    if isinstance(dtype, pandas.DatetimeTZDtype):
        # The day its clock shows in its own zone, as for a datetime.
        x = (x.tz_localize(None) if isinstance(x, pandas.Index) else x.dt.tz_localize(None))
        dtype = x.dtype
    if dtype.kind == "M":
        days = _days_of_datetime64(x.to_numpy())
        return Dates(days, index=index, name=name)
    values = x.to_numpy(dtype=object)
    return Dates(_days_of_objects(values), index=index, name=name, source=values)
