"""twnalo.Calendar against nalo: the listing, every day of 1900-2099, the
reasons and the breaks; its inputs, and its errors."""

import datetime
import json

import numpy
import pandas
import pytest

from conftest import FIXTURES, SHIPPED, SOURCE, YEAR_END, csv_rows, nalo, nalo_listing

EVERY_DAY = numpy.arange(numpy.datetime64("1900-01-01"), numpy.datetime64("2100-01-01"))


@pytest.mark.parametrize("files, lang", [((SHIPPED,), "ja"), ((SHIPPED,), "en"), ((SHIPPED, YEAR_END), "ja")])
def test_the_listing_and_every_day_as_nalo_lists_them(twnalo, files, lang):
    cal = twnalo.Calendar(files[0], also=files[1:], lang=lang)
    rows = nalo_listing(files, lang)
    listing = cal.holidays(1900, 2099)
    assert [(h.date.isoformat(), h.name if lang == "ja" else h.name_en) for h in listing] == \
        [tuple(r) for r in rows]
    names = {}
    for day, name in rows:
        names.setdefault(day, []).append(name)
    joined = {day: ", ".join(dict.fromkeys(n)) for day, n in names.items()}
    # Every day, by each way of asking.
    assert set(EVERY_DAY[cal.is_holiday(EVERY_DAY)].astype(str)) == set(joined)
    assert {str(d): n for d, n in zip(EVERY_DAY, cal.name(EVERY_DAY)) if n is not None} == joined
    assert sum(d in cal for d in EVERY_DAY.astype(datetime.date)) == len(joined)
    assert cal.holiday_dates().astype(str).tolist() == sorted(joined)


def test_each_holiday_names_its_rule_line(cal_also):
    lines = {}
    for path in (SHIPPED, YEAR_END):
        with open(path, "rb") as f:
            raw = f.read()
        text = raw.decode("utf-8") if path == YEAR_END else raw.decode("cp932")
        lines[path] = text.splitlines()
    for h in cal_also.holidays(1900, 2099):
        assert lines[h.file][h.line - 1].startswith(h.name + ","), h
        assert lines[h.file][h.line - 1].split(",")[5:6] in ([h.name_en], []), h


def test_years_and_frames(cal):
    assert [h.name for h in cal.holidays(2026)][:2] == ["元日", "成人の日"]
    assert cal.holidays(2025, 2026) == cal.holidays(2025) + cal.holidays(2026)
    frame = cal.to_frame(2026)
    assert list(frame.columns) == ["date", "name", "name_en", "file", "line"]
    assert frame["date"].dtype.kind == "M"
    assert frame.iloc[0].tolist() == [pandas.Timestamp("2026-01-01"), "元日", "New Year's Day", SHIPPED, 51]


def test_the_shipped_rules_by_default(twnalo, cal):
    assert [h[:3] for h in twnalo.Calendar().holidays(1900, 2099)] == [h[:3] for h in cal.holidays(1900, 2099)]


def test_mapping(cal):
    assert "2026-05-06" in cal and datetime.date(2026, 5, 7) not in cal
    assert cal.get("2026-05-06") == cal["2026-05-06"] == "振替休日"
    assert cal.get(datetime.date(2026, 5, 7)) is None and cal.get("2026-05-07", "") == ""
    with pytest.raises(KeyError):
        cal["2026-05-07"]
    with pytest.raises(TypeError):
        iter(cal)


def test_names_of_a_day_with_two_holidays_joined_as_annotate_joins_them(twnalo, tmp_path):
    own = tmp_path / "自社の休日.csv"
    own.write_text("創立記念日,1,d1,2000,,Foundation Day\n元日,1,d1,2000,\n", encoding="utf-8")
    cal = twnalo.Calendar(SHIPPED, also=[own])
    assert cal["2026-01-01"] == "元日, 創立記念日"
    assert [(h.file, h.line) for h in cal.holidays(2026) if h.date.month == 1][-2:] == [(str(own), 1), (str(own), 2)]
    assert cal.name(["2026-01-01"]).tolist() == ["元日, 創立記念日"]
    assert twnalo.Calendar(SHIPPED, also=[own], lang="en")["2026-01-01"] == "New Year's Day, Foundation Day, 元日"


# -- What x may be, and the shape of the answer ------------------------------

DAYS = ["2026-05-05", "2026-05-06", "2026-05-07", "2026-05-09"]
HOLIDAY = [True, True, False, False]
WORKDAY = [False, False, True, False]
NAMES = ["こどもの日", "振替休日", None, None]
NEXT = ["2026-05-07", "2026-05-07", "2026-05-08", "2026-05-11"]


def as_ndarray(kind):
    return lambda days: numpy.array(days, dtype=kind)


INPUTS = [
    ("list of str", list),
    ("tuple of date", lambda days: tuple(datetime.date.fromisoformat(d) for d in days)),
    ("list of datetime64", lambda days: [numpy.datetime64(d) for d in days]),
    ("list of datetime", lambda days: [datetime.datetime.fromisoformat(d + "T23:59") for d in days]),
    ("ndarray datetime64[D]", as_ndarray("datetime64[D]")),
    ("ndarray datetime64[ns]", as_ndarray("datetime64[ns]")),
    ("ndarray datetime64[s] late in the day",
     lambda days: numpy.array(days, dtype="datetime64[D]").astype("datetime64[s]") + 86399),
    ("ndarray of every other day", lambda days: numpy.repeat(numpy.array(days, dtype="datetime64[D]"), 2)[::2]),
    ("ndarray of str", as_ndarray(object)),
]


@pytest.mark.parametrize("what, make", INPUTS, ids=[i[0] for i in INPUTS])
def test_sequences_and_arrays_answer_an_ndarray(cal, what, make):
    x = make(DAYS)
    assert cal.is_holiday(x).tolist() == HOLIDAY
    assert cal.is_workday(x).tolist() == WORKDAY
    assert cal.name(x).tolist() == NAMES
    nxt = cal.workday(x, 1, roll="preceding")
    assert nxt.dtype == numpy.dtype("datetime64[D]") and nxt.astype(str).tolist() == NEXT
    assert cal.workdays(x, "2026-05-11").tolist() == [2, 2, 2, 0]


def test_a_2d_array_keeps_its_shape(cal):
    x = numpy.array(DAYS, dtype="datetime64[D]").reshape(2, 2)
    assert cal.is_holiday(x).tolist() == [HOLIDAY[:2], HOLIDAY[2:]]
    assert cal.workday(x, numpy.array([[1], [0]])).astype(str).tolist() == \
        [["2026-05-08", "2026-05-08"], ["2026-05-07", "2026-05-11"]]


def test_datetime64_days_are_read_where_they_lie(twnalo):
    from twnalo import _dates
    x = numpy.array(DAYS * 1000, dtype="datetime64[D]")
    assert numpy.shares_memory(_dates.dates(x).days, x)


INDEX = pandas.Index(["a", "b", "c", "d"])
SERIES = [
    ("Series of datetime64", lambda: pandas.Series(pandas.to_datetime(DAYS), index=INDEX, name="day")),
    ("Series of str", lambda: pandas.Series(DAYS, index=INDEX, name="day")),
    ("Series in Tokyo's time", lambda: pandas.Series(
        pandas.to_datetime([d + " 00:30" for d in DAYS]).tz_localize("Asia/Tokyo"), index=INDEX, name="day")),
]


@pytest.mark.parametrize("what, make", SERIES, ids=[s[0] for s in SERIES])
def test_a_series_answers_a_series_on_its_index(cal, what, make):
    x = make()
    for answer, expected in [(cal.is_holiday(x), HOLIDAY), (cal.is_workday(x), WORKDAY), (cal.name(x), NAMES),
                             (cal.workday(x, 1, roll="preceding"), pandas.to_datetime(NEXT))]:
        assert isinstance(answer, pandas.Series)
        assert answer.index.equals(INDEX) and answer.name == "day"
        assert answer.tolist() == list(expected)
    assert cal.workdays(x, "2026-05-11").tolist() == [2, 2, 2, 0]


def test_a_datetimeindex_answers_a_series_on_it(cal):
    x = pandas.DatetimeIndex(DAYS)
    answer = cal.is_holiday(x)
    assert answer.index.equals(x) and answer.tolist() == HOLIDAY
    assert cal.workday(x, 1).index.equals(x)
    frame = pandas.DataFrame({"sales": range(4)}, index=x)
    assert frame[cal.is_workday(frame.index)]["sales"].tolist() == [2]


@pytest.mark.parametrize("x, holiday, workday, name, next_day", [
    (datetime.date(2026, 5, 6), True, False, "振替休日", datetime.date(2026, 5, 8)),
    ("2026-05-07", False, True, None, datetime.date(2026, 5, 8)),
    (numpy.datetime64("2026-05-09"), False, False, None, numpy.datetime64("2026-05-12")),
    (datetime.datetime(2026, 5, 6, 23, 59), True, False, "振替休日", datetime.date(2026, 5, 8)),
    (pandas.Timestamp("2026-05-07 12:00"), False, True, None, datetime.date(2026, 5, 8)),
])
def test_one_date_answers_a_scalar(cal, x, holiday, workday, name, next_day):
    assert cal.is_holiday(x) is holiday and (x in cal) is holiday
    assert cal.is_workday(x) is workday
    assert cal.name(x) == name == cal.get(x)
    answer = cal.workday(x, 1)
    assert answer == next_day and type(answer) is type(next_day)
    count = cal.workdays(x, "2026-05-12")
    assert count == (1 if isinstance(x, numpy.datetime64) else 3) and type(count) is int


# -- Errors ------------------------------------------------------------------

@pytest.mark.parametrize("x, message", [
    ("2100-01-02", "'2100-01-02' is outside 1900-01-01 to 2099-12-31"),
    (datetime.date(1899, 12, 31), "1899-12-31 is outside 1900-01-01 to 2099-12-31"),
    (["2026-01-01", "1899-12-31", "2100-01-01"], "'1899-12-31' (item 1) is outside"),
    (numpy.array(["2026-01-01", "NaT", "2100-01-01"], dtype="datetime64[D]"), "NaT (item 1) is no date"),
    (numpy.array(["2026-01-01", "2100-01-02"], dtype="datetime64[D]"), "2100-01-02 (item 1) is outside"),
    (pandas.Series(pandas.to_datetime(["2026-01-01", None])), "NaT (item 1) is no date"),
    ("2026-02-30", "'2026-02-30' is no date: no such day"),
    ("2026/05/06", "'2026/05/06' is no date: a date is written YYYY-MM-DD"),
    (["2026-05-06", "20260506"], "'20260506' is no date: a date is written YYYY-MM-DD (item 1)"),
])
def test_a_date_that_is_none_or_outside_is_a_valueerror_naming_it(cal, x, message):
    for ask in (cal.is_holiday, cal.is_workday, cal.name, cal.workday, lambda x: cal.workdays(x, "2026-01-01")):
        with pytest.raises(ValueError) as raised:
            ask(x)
        assert message in str(raised.value)
    if not isinstance(x, (list, numpy.ndarray, pandas.Series)):
        for ask in (lambda x: x in cal, cal.get, cal.__getitem__, cal.why):
            with pytest.raises(ValueError, match=message.replace("(", r"\(").replace(")", r"\)")):
                ask(x)


def test_no_date_is_a_typeerror(cal):
    for x in (20260506, None, 2026.5):
        with pytest.raises(TypeError):
            cal.is_holiday(x)


@pytest.mark.parametrize("x, n, roll, message", [
    ("2099-12-30", 2, "following", "+2 working days from '2099-12-30' is outside"),
    (["2026-01-05", "1900-01-03"], -3, "following", "-3 working days from '1900-01-03' (item 1) is outside"),
    ("2099-12-31", 0, "modified-preceding", None),
    (["2026-05-07", "2026-05-06"], 0, "raise", "'2026-05-06' (item 1) is no working day, which roll='raise' refuses"),
])
def test_a_step_that_leaves_the_covered_days(cal, x, n, roll, message):
    if message is None:
        assert cal.workday(x, n, roll=roll) == datetime.date(2099, 12, 31)
        return
    with pytest.raises(ValueError) as raised:
        cal.workday(x, n, roll=roll)
    assert message in str(raised.value)


def test_the_day_after_the_last_may_bound_a_count(cal):
    assert cal.workdays("2099-12-28", "2100-01-01") == 4
    assert cal.workdays("2100-01-01", "2099-12-31") == -1


@pytest.mark.parametrize("make, message", [
    (lambda t: t.Calendar(SHIPPED, weekend=("sat", "sunday")), "'sunday' is no weekday"),
    (lambda t: t.Calendar(SHIPPED, weekend="sat,sat"), "'sat' given twice"),
    (lambda t: t.Calendar(SHIPPED, weekend="mon,tue,wed,thu,fri,sat,sun"), "no working day"),
    (lambda t: t.Calendar(SHIPPED, lang="de"), "'ja' or 'en'"),
    (lambda t: t.Calendar(SHIPPED).holidays(2100), "year 2100 is outside 1900 to 2099"),
    (lambda t: t.Calendar(SHIPPED).holidays(2026, 1899), "year 1899 is outside"),
    (lambda t: t.Calendar(SHIPPED).holidays(2026, 2025), "years 2026 to 2025: the first after the last"),
    (lambda t: t.Calendar(SHIPPED).workday("2026-01-01", 1, roll="next"), "'next' is no roll"),
    (lambda t: t.Calendar(SHIPPED).breaks(2026, 0), "min_days 0"),
])
def test_wrong_arguments_are_valueerrors(twnalo, make, message):
    with pytest.raises(ValueError, match=message):
        make(twnalo)


@pytest.mark.parametrize("fixture, line", [("bad_lines.csv", 3), ("no_such_day.csv", 2), ("trailing_text.csv", 2)])
@pytest.mark.parametrize("locale", ["C", "ja_JP.UTF-8"])
def test_a_rule_file_with_faults_is_a_ruleserror_at_its_line(twnalo, monkeypatch, fixture, line, locale):
    monkeypatch.setenv("LC_ALL", locale)  # the message's language, as nalo's
    path = FIXTURES + "/" + fixture
    with pytest.raises(twnalo.RulesError) as raised:
        twnalo.Calendar(path)
    error = raised.value
    assert (error.file, error.line) == (path, line)
    assert str(line) in str(error) and path in str(error) and error.message == str(error)
    assert str(error).isascii() == (locale == "C")
    # Read as the window reads it, the file lists what nalo lists of it.
    listed = csv_rows(nalo("--file", path, "--format", "csv", "--from", "1940", "--to", "2030", ok=(0, 2)))[1:]
    lenient = twnalo.Calendar(path, lenient=True).holidays(1940, 2030)
    assert [[h.date.isoformat(), h.name] for h in lenient] == listed and listed


def test_ruleserror_of_a_file_that_cannot_be_read(twnalo, tmp_path):
    missing = str(tmp_path / "none.csv")
    with pytest.raises(twnalo.RulesError) as raised:
        twnalo.Calendar(SHIPPED, also=[missing])
    assert raised.value.file == missing and raised.value.line is None and missing in str(raised.value)


# -- Reasons and breaks ------------------------------------------------------

@pytest.mark.parametrize("day", ["2026-09-22", "2026-05-06", "2026-01-01", "2026-05-07", "1948-07-20",
                                 "1959-04-10", "2099-12-31", "1900-01-01", "2025-12-31"])
@pytest.mark.parametrize("files", [(SHIPPED,), (SHIPPED, YEAR_END)])
def test_why_as_nalo_why_json(twnalo, day, files):
    args = ["--file", files[0]] + [a for f in files[1:] for a in ("--also", f)]
    expected = json.loads(nalo(*args, "why", day, "--format", "json", ok=(0, 1)))
    answer = twnalo.Calendar(files[0], also=files[1:]).why(day)
    assert [answer] == expected if isinstance(answer, dict) else answer == expected


@pytest.mark.parametrize("year, min_days, files, weekend, lang", [
    (2026, 3, (SHIPPED,), "sat,sun", "ja"),
    (2026, 4, (SHIPPED,), "sat,sun", "en"),
    (2026, 6, (SHIPPED, YEAR_END), "sat,sun", "ja"),
    (2019, 1, (SHIPPED,), "sun", "ja"),
    (1900, 3, (SHIPPED, YEAR_END), "sat,sun", "ja"),
    (2099, 9, (SHIPPED, YEAR_END), "fri,sat", "ja"),
])
def test_breaks_as_nalo_breaks_csv(twnalo, year, min_days, files, weekend, lang):
    args = ["--file", files[0]] + [a for f in files[1:] for a in ("--also", f)]
    rows = csv_rows(nalo(*args, "--weekend", weekend, "--lang", lang, "breaks", str(year), "--min", str(min_days),
                         "--format", "csv"))
    frame = twnalo.Calendar(files[0], also=files[1:], weekend=weekend, lang=lang).breaks(year, min_days)
    assert list(frame.columns) == rows[0]
    assert frame["first"].dtype.kind == "M" and frame["cut_at_end"].dtype == bool
    shown = [[f.strftime("%Y-%m-%d"), l.strftime("%Y-%m-%d"), str(d), h, str(int(s)), str(int(e))]
             for f, l, d, h, s, e in frame.itertuples(index=False)]
    assert shown == rows[1:]
    assert len(shown) > 0


def test_the_contracts_numbers_as_twnalo_h_has_them(twnalo):
    import re
    from twnalo import _library
    with open(SOURCE + "/src/library/twnalo.h", encoding="utf-8") as f:
        header = f.read()
    numbers = {}
    for name, value, shift in re.findall(r"\bTWNALO_([A-Z_]+)\s*=\s*(-?\d+)u?(?:\s*<<\s*(\d+))?", header):
        numbers[name] = int(value) << int(shift or 0)
    for name, value in re.findall(r"#define TWNALO_([A-Z_]+) (?:INT64_C\()?(-?\d+)", header):
        numbers[name] = int(value)
    ours = {name: getattr(_library, name.removeprefix("VERSION_"), None) for name in numbers}
    ours["VERSION_MAJOR"] = _library.MAJOR
    for name in ("OK", "E_ARG", "E_READ", "E_RULES", "E_RANGE", "E_BUFFER", "E_NOMEM", "E_INTERNAL", "LENIENT",
                 "JAPANESE", "ROLL_RAISE", "ROLL_FORWARD", "ROLL_BACKWARD", "ROLL_MODIFIED_FOLLOWING",
                 "ROLL_MODIFIED_PRECEDING", "FIRST_DAY", "LAST_DAY", "VERSION_MAJOR"):
        assert ours[name] == numbers[name], name
    assert twnalo.library_version().split(".")[0] == str(numbers["VERSION_MAJOR"])
