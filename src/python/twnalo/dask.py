"""twnalo on Dask: annotate a dask.dataframe partition by partition, on one
machine or on a cluster (dask scheduler, dask worker)."""

import dask.dataframe

from . import _annotate
from ._annotate import _default_calendar


def annotate(ddf, column=None, add=("holiday", "workday"), *, roll="following", calendar=None, strict=False):
    """ddf with the columns nalo annotate adds, as twnalo.annotate adds them
    to each partition (the same arguments), lazily: a dask.dataframe whose
    meta has the added columns and their dtypes.

    The calendar (by default the shipped rules) is opened here first, so
    that an error of the rules shows before any task runs; each worker
    process then opens the same files once, at their absolute paths, for
    every partition it annotates. On a cluster every worker must read the
    same rule files at those paths (the shipped ones of its installed
    libtwnalo when calendar is None)."""
    if not isinstance(ddf, dask.dataframe.DataFrame):
        raise TypeError("twnalo.dask.annotate takes a dask.dataframe.DataFrame, not %s" % type(ddf).__name__)
    calendar = _default_calendar() if calendar is None else calendar
    meta = _annotate.annotate(ddf._meta, column, add, roll=roll, calendar=calendar)
    return ddf.map_partitions(_annotate.annotate, column, add, roll=roll, calendar=calendar, strict=strict,
                              meta=meta, align_dataframes=False)
