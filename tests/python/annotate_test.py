"""twnalo.annotate against nalo annotate: the same columns and cells, from
text in each of nalo's forms and from datetime64."""

import os
import warnings

import numpy
import pandas
import pytest

from conftest import SHIPPED, YEAR_END, cells, csv_rows, nalo

ORDERS = os.path.join(os.path.dirname(__file__), "fixtures", "orders.csv")
ALL = "holiday,workday,next-workday,previous-workday,rolled"


def read(path=ORDERS):
    """The CSV as pandas reads it with every cell kept as written."""
    return pandas.read_csv(path, dtype=str, keep_default_na=False)


@pytest.mark.parametrize("also, lang, add, roll", [
    ((), "ja", None, None),
    ((YEAR_END,), "ja", ALL, "modified-following"),
    ((YEAR_END,), "en", ALL, "modified-preceding"),
    ((), "en", "rolled,holiday", "preceding"),
    ((YEAR_END,), "ja", "previous-workday,next-workday", None),
])
def test_the_cells_nalo_annotate_writes(twnalo, also, lang, add, roll):
    args = ["--file", SHIPPED] + [a for f in also for a in ("--also", f)] + ["annotate", ORDERS, "--column", "日付",
                                                                           "--lang", lang]
    args += ["--add", add] if add else []
    args += ["--roll", roll] if roll else []
    expected = csv_rows(nalo(*args, ok=(1,)))
    cal = twnalo.Calendar(SHIPPED, also=also, lang=lang)
    given = read()
    with pytest.warns(UserWarning, match="8 rows without an answer" if also and add and "next" in add else "rows"):
        frame = twnalo.annotate(given, "日付", add or ("holiday", "workday"), roll=roll or "following",
                                calendar=cal)
    assert list(frame.columns) == expected[0]
    assert cells(frame) == expected[1:]
    assert list(given.columns) == ["伝票", "日付", "品名"]  # the frame given stays as it was


def test_datetime64_dates_answer_as_their_text(twnalo, cal_also):
    text = read()
    iso = text["日付"].where(text["日付"].str.fullmatch(r"[0-9]{4}-[0-9]{2}-[0-9]{2}"))
    dates = text.assign(日付=pandas.to_datetime(iso, errors="coerce"))
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        from_text = twnalo.annotate(text[dates["日付"].notna()], "日付", ALL, calendar=cal_also)
        from_dates = twnalo.annotate(dates, "日付", ALL, calendar=cal_also)
    added = list(from_text.columns[3:])
    pandas.testing.assert_frame_equal(from_dates[dates["日付"].notna()][added], from_text[added])
    assert from_dates[added].dtypes.astype(str).tolist() == ["object", "Int8", "datetime64[ns]",
                                                            "datetime64[ns]", "datetime64[ns]"]


def test_the_first_column_and_other_kinds_of_cell(twnalo, cal):
    frame = pandas.DataFrame({"day": [20260506, 20260507], "n": [1, 2]})
    assert twnalo.annotate(frame, calendar=cal)["祝日"].tolist() == ["振替休日", ""]
    objects = pandas.DataFrame({"day": [pandas.Timestamp("2026-05-06 13:00"), numpy.datetime64("2026-05-07")]})
    assert twnalo.annotate(objects, calendar=cal)["営業日"].tolist() == [0, 1]


def test_an_empty_frame_has_the_added_columns_and_their_dtypes(twnalo, cal):
    frame = twnalo.annotate(read().iloc[:0], "日付", ALL, calendar=cal)
    assert frame.dtypes.astype(str).tolist()[3:] == ["object", "Int8"] + ["datetime64[ns]"] * 3


def test_strict_stops_at_the_first_row_without_an_answer(twnalo, cal_also):
    with pytest.raises(ValueError, match=r"row 4 of column '日付': no date from 1900 to 2099: 'foo1'"):
        twnalo.annotate(read(), "日付", calendar=cal_also, strict=True)
    tail = read().iloc[10:]
    with pytest.raises(ValueError, match=r"row 10 of column '日付': the next-workday of 2099-12-31 lies outside"):
        twnalo.annotate(tail, "日付", "holiday,next-workday", calendar=cal_also, strict=True)


@pytest.mark.parametrize("column, add, error, message", [
    ("日", None, KeyError, "no column '日'"),
    ("日付", "holiday,holiday", ValueError, "'holiday' given twice"),
    ("日付", "holidays", ValueError, "'holidays' is no column annotate adds"),
    ("日付", (), ValueError, "no column named"),
])
def test_wrong_arguments(twnalo, cal, column, add, error, message):
    with pytest.raises(error, match=message):
        twnalo.annotate(read(), column, add if add is not None else ("holiday",), calendar=cal)


def test_a_column_of_the_added_name_is_never_overwritten(twnalo, cal):
    frame = read().assign(祝日="mine")
    with pytest.raises(ValueError, match="has a column '祝日' already"):
        twnalo.annotate(frame, "日付", calendar=cal)
