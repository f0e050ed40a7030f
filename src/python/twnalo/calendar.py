"""Calendar: one set of rule files opened through libtwnalo."""

import collections
import ctypes
import datetime
import json
import os
import threading

import numpy

from . import _dates
from . import _library
from ._library import lib

FIRST_YEAR, LAST_YEAR = 1900, 2099
_DAYS = _library.LAST_DAY - _library.FIRST_DAY + 1
NO_DAY = numpy.iinfo(numpy.int64).min  # the library's day of NaT, which no call takes

# nalo --weekend's names, Monday first as numpy's week mask counts.
WEEKDAYS = ("mon", "tue", "wed", "thu", "fri", "sat", "sun")

# nalo's names of the rolls, numpy's spellings beside them.
ROLLS = {
    "raise": _library.ROLL_RAISE,
    "following": _library.ROLL_FORWARD,
    "forward": _library.ROLL_FORWARD,
    "preceding": _library.ROLL_BACKWARD,
    "backward": _library.ROLL_BACKWARD,
    "modified-following": _library.ROLL_MODIFIED_FOLLOWING,
    "modifiedfollowing": _library.ROLL_MODIFIED_FOLLOWING,
    "modified-preceding": _library.ROLL_MODIFIED_PRECEDING,
    "modifiedpreceding": _library.ROLL_MODIFIED_PRECEDING,
}

Holiday = collections.namedtuple("Holiday", "date name name_en file line", module="twnalo")
Holiday.__doc__ = """A holiday as nalo lists it: its date (datetime.date), its name (the
rule line's first field), its English name (the sixth field, or the name
where the line has none), and the rule file and line it comes from."""


class RulesError(Exception):
    """A rule file that cannot be read, or a line of it that gives no
    holiday as written: .file names the file, .line its line (None where
    the fault is the file's as a whole), .message (and str()) the library's
    whole message, which names both."""

    __module__ = "twnalo"  # as users name it, in tracebacks too

    def __init__(self, message, file=None, line=None):
        super().__init__(message)
        self.message = message
        self.file = file
        self.line = line


def _message_flags():
    """The library's messages in Japanese under a Japanese locale, as nalo's
    (the first of LC_ALL, LC_MESSAGES, LANG that is set decides)."""
    for variable in ("LC_ALL", "LC_MESSAGES", "LANG"):
        value = os.environ.get(variable)
        if value:
            return _library.JAPANESE if value.startswith("ja") else 0
    return 0


def _rules_error(status):
    message = _library.last_error()
    if status == _library.E_NOMEM:
        return MemoryError(message)
    if status not in (_library.E_READ, _library.E_RULES):
        return RuntimeError("libtwnalo: " + message)
    return RulesError(message, *_library.last_error_location())


def _weekmask(weekend):
    """numpy's week mask (bit 0 Monday, a set bit a working day) of weekend
    as nalo --weekend takes it: names of mon ... sun, a comma list of
    them, or "none"."""
    if weekend is None or weekend == "none":
        names = []
    elif isinstance(weekend, str):
        names = weekend.split(",")
    else:
        names = list(weekend)
    mask = 0x7F
    for name in names:
        if name not in WEEKDAYS:
            raise ValueError("%r is no weekday: a weekend day is one of %s" % (name, ", ".join(WEEKDAYS)))
        bit = 1 << WEEKDAYS.index(name)
        if not mask & bit:
            raise ValueError("weekend: %r given twice" % name)
        mask &= ~bit
    if mask == 0:
        raise ValueError("weekend: every day of the week leaves no working day")
    return mask


def _roll(roll):
    try:
        return ROLLS[roll]
    except (KeyError, TypeError):
        raise ValueError("%r is no roll: one of %s" % (roll, ", ".join(ROLLS))) from None


def _year(year):
    if isinstance(year, bool) or not isinstance(year, (int, numpy.integer)):
        raise TypeError("a year is an int, not %r" % (year,))
    if not FIRST_YEAR <= year <= LAST_YEAR:
        raise ValueError("year %d is outside 1900 to 2099, the years the holiday file covers" % year)
    return int(year)


class Calendar:
    """The holidays and working days of a set of rule files, as nalo reads
    them.

    path: the rule file (nalo --file); None for the rules shipped with
    libtwnalo. also: files whose holidays are added (nalo --also).
    weekend: the days off besides the holidays, as nalo --weekend takes
    them (a sequence of "mon" ... "sun", a comma list, or "none").
    lang: "ja" or "en", the names that name(), get(), annotate and breaks
    give. lenient: skip malformed lines, as the window reads the file;
    otherwise a malformed line, a day that does not exist or a doubtful
    reading raises RulesError.

    A Calendar is immutable and may be used from any number of threads.
    Pickled, it carries its arguments, and each process opens the rules
    once (what a Dask worker does with it)."""

    def __init__(self, path=None, also=(), weekend=("sat", "sun"), lang="ja", lenient=False):
        if lang not in ("ja", "en"):
            raise ValueError("lang %r: 'ja' or 'en'" % (lang,))
        if isinstance(also, (str, os.PathLike)):
            also = (also,)
        # Absolute, so that a copy pickled to another process or machine
        # reads the same file.
        self._path = None if path is None else os.path.abspath(os.fspath(path))
        self._also = tuple(os.path.abspath(os.fspath(p)) for p in also)
        self._weekmask = _weekmask(weekend)
        self._weekend = tuple(d for i, d in enumerate(WEEKDAYS) if not self._weekmask & (1 << i))
        self._lang = lang
        self._lenient = bool(lenient)
        self._rules = self._open()
        self._listing = self._list()
        self._lock = threading.Lock()
        self._tables = {}
        names = collections.defaultdict(list)
        for h in self._listing:
            shown = h.name if lang == "ja" else h.name_en
            if shown not in names[h.date]:
                names[h.date].append(shown)
        # A day's names as nalo annotate joins them.
        self._names = {day: ", ".join(n) for day, n in names.items()}

    def _open(self):
        rules = _library.RulesPointer()
        flags = (_library.LENIENT if self._lenient else 0) | _message_flags()
        path = None if self._path is None else os.fsencode(self._path)
        also = (ctypes.c_char_p * max(1, len(self._also)))(*(os.fsencode(p) for p in self._also))
        status = lib.twnalo_open(ctypes.byref(rules), path, also, len(self._also), flags)
        if status != _library.OK:
            raise _rules_error(status)
        return rules

    def _list(self):
        capacity = 4096
        count = ctypes.c_size_t()
        while True:
            buffer = (_library.Holiday * capacity)()
            status = lib.twnalo_holidays(self._rules, FIRST_YEAR, LAST_YEAR, buffer, capacity, ctypes.byref(count))
            if status == _library.OK:
                break
            if status != _library.E_BUFFER:
                raise _rules_error(status)
            capacity = count.value
        files = {}
        listing = []
        for h in buffer[:count.value]:
            # The path as it was opened, in the file system's encoding.
            file = files.setdefault(h.file, os.fsdecode(h.file))
            listing.append(Holiday(_dates.date_of_day(h.day), h.name.decode("utf-8"),
                                   h.name_en.decode("utf-8"), file, h.line))
        return listing

    def __del__(self):
        rules = getattr(self, "_rules", None)
        if rules:
            lib.twnalo_close(rules)

    def __reduce__(self):
        return (_opened, (self._arguments(),))

    def __dask_tokenize__(self):
        return ("twnalo.Calendar",) + self._arguments()

    def _arguments(self):
        return (self._path, self._also, self._weekend, self._lang, self._lenient)

    def __repr__(self):
        return "twnalo.Calendar(path=%r, also=%r, weekend=%r, lang=%r, lenient=%r)" % self._arguments()

    @property
    def weekend(self):
        """The weekdays off besides the holidays, Monday first ("mon" ... "sun")."""
        return self._weekend

    @property
    def lang(self):
        """The language of the names the calendar gives: "ja" or "en"."""
        return self._lang

    # -- The listing ---------------------------------------------------------

    def holidays(self, first, last=None):
        """The holidays of year first, or of the years first to last, as a
        list of Holiday in nalo's order: year by year, each year's in the
        order of the rule files' lines, the main file's first. ValueError
        for a year outside 1900 to 2099."""
        first = _year(first)
        last = first if last is None else _year(last)
        if last < first:
            raise ValueError("years %d to %d: the first after the last" % (first, last))
        return [h for h in self._listing if first <= h.date.year <= last]

    def to_frame(self, first, last=None):
        """holidays(first, last) as a pandas DataFrame: the columns date
        (datetime64), name, name_en, file and line."""
        import pandas
        rows = self.holidays(first, last)
        frame = pandas.DataFrame(rows, columns=Holiday._fields)
        frame["date"] = pandas.to_datetime(frame["date"])
        frame["line"] = frame["line"].astype("int64")
        return frame

    # -- One date, as Python's holiday libraries answer ----------------------

    def _date(self, value):
        day = _dates.scalar_day(value)
        _dates.check_scalar(day, value)
        return _dates.date_of_day(day) if type(value) is not datetime.date else value

    def __contains__(self, value):
        """date in cal: whether a holiday falls on that date (a
        datetime.date, a 'YYYY-MM-DD' str, a numpy.datetime64); ValueError
        outside 1900-2099, where the rules say nothing."""
        if type(value) is datetime.date and _dates.FIRST <= value <= _dates.LAST:
            return value in self._names
        return self._date(value) in self._names

    def get(self, value, default=None):
        """The names of the holidays on a date, joined by ", " as nalo
        annotate writes them, or default when it has none."""
        return self._names.get(self._date(value), default)

    def __getitem__(self, value):
        """cal[date]: the names as get() gives them; KeyError for a date
        without a holiday."""
        date = self._date(value)
        try:
            return self._names[date]
        except KeyError:
            raise KeyError(value) from None

    __iter__ = None  # a mapping by date, but of no keys to walk

    # -- Vectorized ----------------------------------------------------------

    def _check(self, status, dates_in):
        if status == _library.E_RANGE:
            raise dates_in.outside_error()
        if status != _library.OK:
            raise _rules_error(status)

    def is_holiday(self, x):
        """Whether a holiday falls on each date of x (bool), in x's shape: a
        scalar for one date; an ndarray for a sequence or ndarray; a Series
        on x's index for a pandas Series, Index or DatetimeIndex. x holds
        datetime.date, 'YYYY-MM-DD' str or datetime64 values; an ndarray of
        datetime64[D] is read where it lies. ValueError names the first
        date outside 1900-2099 (or NaT)."""
        d = _dates.dates(x)
        out = numpy.empty(d.days.size, dtype=numpy.uint8)
        self._check(lib.twnalo_is_holiday(self._rules, _library.address(d.days), d.days.size,
                                          _library.address(out)), d)
        return d.answer(out.view(numpy.bool_))

    def is_workday(self, x):
        """Whether each date of x is a working day, neither on the weekend
        nor a holiday (bool), in x's shape as is_holiday answers."""
        d = _dates.dates(x)
        out = numpy.empty(d.days.size, dtype=numpy.uint8)
        self._check(lib.twnalo_is_busday(self._rules, _library.address(d.days), d.days.size, self._weekmask,
                                         _library.address(out)), d)
        return d.answer(out.view(numpy.bool_))

    def name(self, x):
        """The names of the holidays on each date of x, as get() gives them
        (None for a day without one), in x's shape as is_holiday answers."""
        d = _dates.dates(x)
        days = d.days
        if days.size and (days.min() < _library.FIRST_DAY or days.max() > _library.LAST_DAY):
            raise d.outside_error()
        table = self._table("names")
        return d.answer(table[days - _library.FIRST_DAY])

    def workday(self, x, n=0, roll="following"):
        """numpy.busday_offset on this calendar: each date of x rolled to a
        working day by roll, then moved n working days (n an int or an
        array that broadcasts against x). roll is "following" (or
        "forward"), "preceding" ("backward"), "modified-following",
        "modified-preceding" (numpy's "modifiedfollowing" ...) or "raise",
        which refuses a day off. Answers datetime.date for a datetime.date
        or str, datetime64[D] otherwise, in x's shape; ValueError where a
        date, the day it rolls to or the answer lies outside 1900-2099
        (where numpy would take every day for a working day).

        nalo workday DAY +N counts differently: it does not count DAY, so
        that +1 from a day off is the working day after it; here, as in
        numpy, a day off is first rolled to a working day and n counts from
        there (+1 from a Saturday is the Tuesday after it under
        "following")."""
        d = _dates.dates(x)
        roll_code = _roll(roll)
        try:
            steps = numpy.broadcast_to(numpy.asarray(n, dtype=numpy.int64), d.shape)
        except ValueError:
            raise ValueError("n of shape %s does not broadcast to the dates' %s" % (numpy.shape(n), d.shape)) from None
        offsets = numpy.ascontiguousarray(steps).reshape(-1)
        out = numpy.empty(d.days.size, dtype=numpy.int64)
        status = lib.twnalo_busday_offset(self._rules, _library.address(d.days), _library.address(offsets),
                                          d.days.size, roll_code, self._weekmask, _library.address(out))
        if status != _library.OK:
            raise self._offset_error(status, d, offsets, roll)
        return d.answer_dates(out)

    def _offset_error(self, status, d, offsets, roll):
        days = d.days
        if days.size and (days.min() < _library.FIRST_DAY or days.max() > _library.LAST_DAY):
            return d.outside_error()
        if status != _library.E_RANGE and roll != "raise":
            return _rules_error(status)
        off = ~self._table("workday").view(numpy.bool_)[days - _library.FIRST_DAY]
        if roll == "raise" and off.any():
            i = int(numpy.flatnonzero(off)[0])
            return ValueError("%s is no working day, which roll='raise' refuses" % d.shown(i))
        # The first day rolled to, or answer, outside the covered days, found
        # again by numpy's own arithmetic on this calendar, which goes on
        # past them as if no day there were a holiday. The library answers
        # neither: what lies outside is not known.
        calendar = self.busdaycalendar()
        for steps, what in ((0, "rolls"), (offsets, None)):
            answers = numpy.busday_offset(days.view("datetime64[D]"), steps, roll=_numpy_roll(roll),
                                          busdaycal=calendar).view(numpy.int64)
            bad = numpy.flatnonzero((answers < _library.FIRST_DAY) | (answers > _library.LAST_DAY))
            if bad.size:
                i = int(bad[0])
                if what:
                    return ValueError("%s rolls (%s) to %s, which is %s" % (
                        d.shown(i), roll, numpy.datetime64(int(answers[i]), "D"), _dates.COVERED))
                return ValueError("%+d working days from %s is %s" % (offsets[i], d.shown(i), _dates.COVERED))
        return _rules_error(status)

    def workdays(self, begin, end):
        """numpy.busday_count on this calendar: the working days from begin
        up to end, begin counted and end not ([begin, end)), negative when
        end lies before begin; begin and end broadcast against each other,
        and either may be 2100-01-01, the day after the last covered one.
        nalo workdays --from A --to B counts both ends: it is
        workdays(A, B + 1 day). Answers an int for two dates, int64 in the
        inputs' shape otherwise (a Series on the index of a Series given)."""
        b, e = _dates.dates(begin), _dates.dates(end)
        try:
            bd, ed = numpy.broadcast_arrays(b.days.reshape(b.shape), e.days.reshape(e.shape))
        except ValueError:
            raise ValueError("begin of shape %s and end of shape %s do not broadcast" % (b.shape, e.shape)) from None
        shape = bd.shape
        bd, ed = numpy.ascontiguousarray(bd).reshape(-1), numpy.ascontiguousarray(ed).reshape(-1)
        out = numpy.empty(bd.size, dtype=numpy.int64)
        status = lib.twnalo_busday_count(self._rules, _library.address(bd), _library.address(ed), bd.size,
                                         self._weekmask, _library.address(out))
        if status == _library.E_RANGE:
            for given in (b, e):
                # The end is not counted: the day after the last covered one may be a bound.
                if given.days.size and (given.days.min() < _library.FIRST_DAY
                                        or given.days.max() > _library.LAST_DAY + 1):
                    raise given.outside_error()
        if status != _library.OK:
            raise _rules_error(status)
        for given in (b, e):
            if given.index is not None and given.shape == shape:
                return given.answer(out)
        return int(out[0]) if shape == () else out.reshape(shape)

    # -- Bridges -------------------------------------------------------------

    def holiday_dates(self):
        """Every date with a holiday, 1900-2099, once each and in order, as
        an ndarray of datetime64[D]."""
        return self._table("holiday_days").view("datetime64[D]").copy()

    def busdaycalendar(self):
        """A numpy.busdaycalendar with this weekend and these holidays, for
        numpy's busday_offset, busday_count and is_busday (which know no
        day beyond 2099 as a holiday)."""
        return numpy.busdaycalendar(weekmask=self._weekmask_text(), holidays=self.holiday_dates())

    def business_day(self, n=1):
        """A pandas.offsets.CustomBusinessDay of n working days of this
        calendar: date + cal.business_day() is the next working day."""
        import pandas
        return pandas.offsets.CustomBusinessDay(n, weekmask=self._weekmask_text(),
                                                holidays=list(self.holiday_dates()))

    def _weekmask_text(self):
        return "".join("1" if self._weekmask & (1 << i) else "0" for i in range(7))

    # -- Reasons and breaks --------------------------------------------------

    def why(self, date):
        """Why a date is a holiday, as nalo why --format json answers: a dict
        of date, name, file, line, text, rule and reason; for a day
        without a holiday, name None and the next holiday. Where several
        holidays fall on the day (from files of also), a list of such
        dicts, as nalo gives one object a holiday."""
        day = _dates.check_scalar(_dates.scalar_day(date), date)
        size = 1024
        needed = ctypes.c_size_t()
        while True:
            buffer = ctypes.create_string_buffer(size)
            status = lib.twnalo_why_json(self._rules, day, buffer, size, ctypes.byref(needed))
            if status != _library.E_BUFFER:
                break
            size = needed.value
        if status != _library.OK:
            raise _rules_error(status)
        answer = json.loads(buffer.value.decode("utf-8"))
        return answer[0] if len(answer) == 1 else answer

    def breaks(self, year, min_days=3):
        """The runs of at least min_days days off in a row (weekend days
        and holidays) that touch year, as nalo breaks --format csv lists
        them: a pandas DataFrame of first, last (datetime64), days, the
        holidays in it (their names in date order, each once, joined by
        ", "), cut_at_start and cut_at_end (bool: the run reaches
        1900-01-01 or 2099-12-31 and may go on beyond; such a run is given
        whatever its length)."""
        import pandas
        year = _year(year)
        if isinstance(min_days, bool) or not isinstance(min_days, (int, numpy.integer)) \
                or not 1 <= min_days <= _DAYS:
            raise ValueError("min_days %r: a number of days from 1 to %d" % (min_days, _DAYS))
        off = ~self._table("workday").view(numpy.bool_)
        edges = numpy.diff(numpy.concatenate(([0], off.view(numpy.int8), [0])))
        starts = numpy.flatnonzero(edges == 1)
        ends = numpy.flatnonzero(edges == -1) - 1
        first = _dates.day_of_date(datetime.date(year, 1, 1)) - _library.FIRST_DAY
        last = _dates.day_of_date(datetime.date(year, 12, 31)) - _library.FIRST_DAY
        cut_start, cut_end = starts == 0, ends == _DAYS - 1
        keep = (ends >= first) & (starts <= last) & ((ends - starts + 1 >= min_days) | cut_start | cut_end)
        starts, ends, cut_start, cut_end = starts[keep], ends[keep], cut_start[keep], cut_end[keep]
        by_date = self._table("by_date")
        holidays = []
        for s, e in zip(starts, ends):
            names = []
            for h in by_date.get_runs(s, e):
                if h not in names:
                    names.append(h)
            holidays.append(", ".join(names))
        base = numpy.datetime64("1900-01-01", "D")
        return pandas.DataFrame({
            "first": (base + starts).astype("datetime64[ns]"),
            "last": (base + ends).astype("datetime64[ns]"),
            "days": (ends - starts + 1).astype(numpy.int64),
            "holidays": pandas.Series(holidays, dtype=object),
            "cut_at_start": cut_start,
            "cut_at_end": cut_end,
        })

    # -- Tables of every covered day, made at first use ----------------------

    def _table(self, what, *key):
        with self._lock:
            try:
                return self._tables[(what,) + key]
            except KeyError:
                pass
        table = getattr(self, "_make_" + what)(*key)
        with self._lock:
            return self._tables.setdefault((what,) + key, table)

    def _every_day(self):
        return numpy.arange(_library.FIRST_DAY, _library.LAST_DAY + 1, dtype=numpy.int64)

    def _make_names(self):
        table = numpy.full(_DAYS, None, dtype=object)
        for date, names in self._names.items():
            table[_dates.day_of_date(date) - _library.FIRST_DAY] = names
        return table

    def _make_annotate_names(self):
        table = self._table("names").copy()
        table[numpy.equal(table, None)] = ""  # nalo annotate's empty field
        return table

    def _make_holiday_days(self):
        return numpy.unique(numpy.array([_dates.day_of_date(h.date) for h in self._listing], dtype=numpy.int64))

    def _make_workday(self):
        days = self._every_day()
        out = numpy.empty(_DAYS, dtype=numpy.uint8)
        self._check(lib.twnalo_is_busday(self._rules, _library.address(days), _DAYS, self._weekmask,
                                         _library.address(out)), _dates.Dates(days))
        return out

    def _make_by_date(self):
        return _NamesByDate(self._listing, self._lang)

    def _make_rolled(self, roll):
        """The day each covered day rolls to (n = 0), or NO_DAY where that
        lies outside the covered days (as at the ends of the covered days)."""
        days = self._every_day()
        out = numpy.full(_DAYS, NO_DAY, dtype=numpy.int64)
        self._offsets_within(days, roll, out, 0, _DAYS)
        return out

    def _offsets_within(self, days, roll, out, lo, hi):
        # The library answers a whole call or none: where a few days roll
        # past the covered ones (at their ends), halve the span until each
        # is alone; some 2 log2(73,000) calls for each such day.
        zeros = numpy.zeros(hi - lo, dtype=numpy.int64)
        part = numpy.empty(hi - lo, dtype=numpy.int64)
        span = numpy.ascontiguousarray(days[lo:hi])
        status = lib.twnalo_busday_offset(self._rules, _library.address(span), _library.address(zeros), hi - lo,
                                          roll, self._weekmask, _library.address(part))
        if status == _library.OK:
            out[lo:hi] = part
        elif status == _library.E_RANGE and hi - lo > 1:
            middle = (lo + hi) // 2
            self._offsets_within(days, roll, out, lo, middle)
            self._offsets_within(days, roll, out, middle, hi)
        elif status != _library.E_RANGE:
            raise _rules_error(status)


class _NamesByDate:
    """The names of the listing's holidays by date (stable: a day's in file
    order), in the calendar's language, to take the holidays of a run."""

    def __init__(self, listing, lang):
        pairs = sorted(((_dates.day_of_date(h.date) - _library.FIRST_DAY, i, h.name if lang == "ja" else h.name_en)
                        for i, h in enumerate(listing)))
        self._days = numpy.array([p[0] for p in pairs], dtype=numpy.int64)
        self._names = [p[2] for p in pairs]

    def get_runs(self, first, last):
        lo, hi = numpy.searchsorted(self._days, [first, last + 1])
        return self._names[lo:hi]


def _numpy_roll(roll):
    return {"raise": "raise", "following": "following", "forward": "following",
            "preceding": "preceding", "backward": "preceding",
            "modified-following": "modifiedfollowing", "modifiedfollowing": "modifiedfollowing",
            "modified-preceding": "modifiedpreceding", "modifiedpreceding": "modifiedpreceding"}[roll]


_calendars = {}
_calendars_lock = threading.Lock()


def _opened(arguments):
    """The Calendar of these arguments, opened once in this process: the threads of a
    Dask worker that unpickle it at once wait for the one that opens it."""
    with _calendars_lock:
        calendar = _calendars.get(arguments)
        if calendar is None:
            path, also, weekend, lang, lenient = arguments
            calendar = _calendars[arguments] = Calendar(path, also, weekend, lang, lenient)
        return calendar
