"""The national holidays of Japan, 1900 to 2099, for numpy and pandas.

twnalo reads the same rule files as the TWNalo programs (the shipped
Nalo_ja.csv, or files of your own) through libtwnalo, and answers as nalo
does:

    >>> import twnalo
    >>> cal = twnalo.Calendar()
    >>> cal.get("2026-05-06")
    '振替休日'

Calendar holds the rules; annotate adds nalo annotate's columns to a
pandas DataFrame; twnalo.dask does the same over a dask.dataframe.
"""

from ._library import lib as _lib
from ._annotate import annotate
from .calendar import Calendar, Holiday, RulesError

__all__ = ["Calendar", "Holiday", "RulesError", "annotate", "library_version"]


def library_version():
    """The version of the libtwnalo loaded, "MAJOR.MINOR.PATCH"."""
    return _lib.twnalo_version().decode("ascii")


def __getattr__(name):
    # twnalo.dask on first use: importing dask takes a while and is needed
    # by few.
    if name == "dask":
        import importlib
        return importlib.import_module(".dask", __name__)
    raise AttributeError("module 'twnalo' has no attribute %r" % name)
