"""workday, workdays, is_workday and busdaycalendar() against numpy's own
busday_offset, busday_count and is_busday, on the working-day table of
tests/cli/workdays_numpy_test.py (numpy given nalo's listing of every
covered year), and on every day of whole years for every roll."""

import collections
import importlib.util
import os

import numpy
import pytest

from conftest import FIXTURES, SHIPPED, SOURCE


def table_module():
    spec = importlib.util.spec_from_file_location(
        "cli_workdays_numpy", os.path.join(SOURCE, "tests", "cli", "workdays_numpy_test.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    module.NALO, module.SHIPPED, module.FIXTURES = os.environ["NALO"], SHIPPED, FIXTURES
    return module


@pytest.fixture(scope="module")
def table():
    module = table_module()
    return module, module.table_rows()


def calendar_of(twnalo, module, files_name, mask):
    files = dict(module.file_sets())[files_name]
    also = files[files.index("--also") + 1:] if "--also" in files else []
    weekend = [day for day, bit in zip(("mon", "tue", "wed", "thu", "fri", "sat", "sun"), mask) if bit == "0"]
    return twnalo.Calendar(SHIPPED, also=also, weekend=weekend or "none")


def test_busdaycalendar_is_numpys_of_nalos_listing(twnalo, table):
    module, _ = table
    for files_name, _ in module.file_sets():
        for _, mask in module.WEEKENDS:
            ours = calendar_of(twnalo, module, files_name, mask).busdaycalendar()
            theirs = module.numpy_calendar(files_name, mask)
            assert ours.weekmask.tolist() == theirs.weekmask.tolist()
            assert ours.holidays.tolist() == theirs.holidays.tolist()


def test_every_row_of_the_table(twnalo, table):
    module, rows = table
    groups = collections.defaultdict(list)
    for row in rows:
        groups[row[:3] + (row[5],)].append(row)
    day = lambda text: numpy.datetime64(text, "D")
    for (files_name, mask, kind, roll), group in groups.items():
        cal = calendar_of(twnalo, module, files_name, mask)
        starts = numpy.array([day(r[3]) for r in group])
        expected = [r[6] for r in group]
        if kind == "count":
            # nalo counts both ends; numpy, and workdays, leave the end out.
            ends = numpy.array([day(r[4]) + 1 for r in group])
            assert cal.workdays(starts, ends).astype(str).tolist() == expected
        elif kind == "verdict":
            assert ["1" if v else "0" for v in cal.is_workday(starts)] == expected
        else:
            steps = numpy.array([int(r[4]) for r in group])
            # A walk without a roll is nalo's: DAY not counted, as numpy
            # rolls back before a step forward and on otherwise.
            rolls = ([roll] * len(group) if roll else
                     ["preceding" if n > 0 else "following" for n in steps])
            for r in sorted(set(rolls)):
                pick = numpy.array([x == r for x in rolls])
                # Where the day rolls to lies outside the covered days,
                # numpy takes the days there for working days, and answers;
                # workday, as nalo --roll, refuses to.
                rolled = numpy.busday_offset(starts, 0, roll=r.replace("-", ""), busdaycal=cal.busdaycalendar())
                known = (rolled >= numpy.datetime64("1900-01-01")) & (rolled <= numpy.datetime64("2099-12-31"))
                inside = pick & known & (numpy.array(expected) != "none")
                answers = cal.workday(starts[inside], steps[inside], roll=r)
                assert answers.astype(str).tolist() == numpy.array(expected)[inside].tolist(), (files_name, mask, r)
                for i in numpy.flatnonzero(pick & ~inside):
                    with pytest.raises(ValueError, match="outside 1900-01-01 to 2099-12-31|rolls"):
                        cal.workday(starts[i], steps[i], roll=r)


ROLLS = ["raise", "following", "preceding", "modifiedfollowing", "modifiedpreceding", "forward", "backward",
         "modified-following", "modified-preceding"]


@pytest.mark.parametrize("weekend, mask", [("sat,sun", "1111100"), ("fri", "1111011"), ("none", "1111111")])
def test_every_roll_and_step_over_whole_years_as_numpy(twnalo, weekend, mask):
    cal = twnalo.Calendar(SHIPPED, weekend=weekend)
    theirs = cal.busdaycalendar()
    days = numpy.arange(numpy.datetime64("2018-12-01"), numpy.datetime64("2027-02-01"))
    busday = numpy.is_busday(days, busdaycal=theirs)
    assert (cal.is_workday(days) == busday).all()
    for roll in ROLLS:
        numpy_roll = roll.replace("-", "")
        for n in (-23, -1, 0, 1, 5, numpy.arange(days.size) % 41 - 20):
            some = days[busday] if roll == "raise" else days
            step = n if numpy.ndim(n) == 0 else n[:some.size]
            expected = numpy.busday_offset(some, step, roll=numpy_roll, busdaycal=theirs)
            assert (cal.workday(some, step, roll=roll) == expected).all(), (roll, n)
    ends = days[::-1]
    assert (cal.workdays(days, ends) == numpy.busday_count(days, ends, busdaycal=theirs)).all()
