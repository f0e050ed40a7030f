"""The Python package's figures against their goals, side by side with what
a user would otherwise run, in one run:

    python3 bench/python_bench.py NALO [--smoke]

- Calendar.is_holiday over 10 M datetime64[D]: at most 5 ns a day; beside
  it numpy.isin on the holiday array and a numpy bitmap of the days;
- `date in cal` for one date: at most 1 us; beside it python3-holidays and
  workalendar, where installed;
- Calendar.workday(x, 1) over 1 M days: within 1.5 x numpy.busday_offset on
  cal.busdaycalendar();
- twnalo.annotate of 10 M rows of a datetime64 column: faster than nalo
  annotate of the same rows as CSV;
- twnalo.dask.annotate of a CSV on 4 worker processes against 1: at least
  3 x faster (on a machine of 4 cores or more);
- the peak memory of a worker for a CSV of SMALL_MB and of LARGE_MB
  (default 512 and 2048): flat, the larger within 1.25 x the smaller;
- days that differ from the official list of 1955-2027 (OFFICIAL_LIST, the
  Cabinet Office's syukujitsu.csv): none; python3-holidays and workalendar
  (from 2000, where it begins) counted beside it.

Each time is the best of a few runs. --smoke runs each on small data to show
that it runs; its figures are not judged. A missed goal is printed as
MISSED and makes the exit status 1 (bench.sh reports it without failing).
"""

import datetime
import os
import resource
import subprocess
import sys
import tempfile
import time

import numpy
import pandas

import twnalo

NALO = sys.argv[1]
SMOKE = "--smoke" in sys.argv[2:]
FIRST = numpy.datetime64("1900-01-01")
SPAN = int((numpy.datetime64("2099-12-31") - FIRST).astype(numpy.int64)) + 1
missed = []


def best(function, runs=5):
    """The least wall time of runs calls of function, in seconds."""
    times = []
    for _ in range(1 if SMOKE else runs):
        start = time.perf_counter()
        function()
        times.append(time.perf_counter() - start)
    return min(times)


def row(figure, value, goal="", met=None, beside=""):
    verdict = "" if met is None or SMOKE else ("ok" if met else "MISSED")
    if verdict == "MISSED":
        missed.append(figure)
    print("%-52s %-16s %-14s %-6s %s" % (figure, value, goal, verdict, beside))


def random_days(n, seed, first=FIRST, span=SPAN):
    rng = numpy.random.default_rng(seed)
    return first + rng.integers(0, span, n).astype("timedelta64[D]")


def is_holiday(cal):
    n = 100_000 if SMOKE else 10_000_000
    days = random_days(n, 1)
    ours = best(lambda: cal.is_holiday(days)) / n * 1e9
    holidays = cal.holiday_dates()
    isin = best(lambda: numpy.isin(days, holidays), runs=1) / n * 1e9
    bitmap = numpy.zeros(SPAN, dtype=bool)
    bitmap[(holidays - FIRST).astype(numpy.int64)] = True
    offsets = days.view(numpy.int64) - FIRST.astype(numpy.int64)
    table = best(lambda: bitmap[offsets]) / n * 1e9
    assert (cal.is_holiday(days) == bitmap[offsets]).all()
    row("is_holiday, %s datetime64[D]" % ("10 M" if not SMOKE else n), "%.2f ns/day" % ours, "<= 5 ns", ours <= 5,
        "numpy.isin %.0f ns, numpy bitmap %.2f ns" % (isin, table))


def contains(cal):
    # Dates of 2000-2027, where every anchor answers.
    dates = [d.item() for d in random_days(1000, 2, numpy.datetime64("2000-01-01"), 10227)]
    loops = 3 if SMOKE else 300

    def per_date(ask):
        def run():
            for _ in range(loops):
                for d in dates:
                    ask(d)
        return best(run) / (loops * len(dates)) * 1e6

    ours = per_date(cal.__contains__)
    beside = []
    try:
        import holidays
        japan = holidays.Japan(years=range(2000, 2028))
        beside.append("python3-holidays %.2f us" % per_date(japan.__contains__))
    except ImportError:
        beside.append("python3-holidays not installed")
    try:
        from workalendar.asia import Japan
        workalendar = Japan()
        beside.append("workalendar %.2f us" % per_date(workalendar.is_holiday))
    except ImportError:
        beside.append("workalendar not installed")
    row("date in cal, one date", "%.3f us" % ours, "<= 1 us", ours <= 1, ", ".join(beside))


def workday(cal):
    n = 10_000 if SMOKE else 1_000_000
    days = random_days(n, 3, numpy.datetime64("1901-01-01"), SPAN - 730)
    calendar = cal.busdaycalendar()
    ours = best(lambda: cal.workday(days, 1))
    theirs = best(lambda: numpy.busday_offset(days, 1, roll="following", busdaycal=calendar))
    assert (cal.workday(days, 1) == numpy.busday_offset(days, 1, roll="following", busdaycal=calendar)).all()
    ratio = ours / theirs
    row("workday(x, 1), %s days" % ("1 M" if not SMOKE else n), "%.1f ms, %.2f x" % (ours * 1e3, ratio),
        "<= 1.5 x", ratio <= 1.5, "numpy.busday_offset %.1f ms" % (theirs * 1e3))


def write_rows(path, rows):
    subprocess.run([sys.executable, "bench/annotate_rows.py", str(rows)], stdout=open(path, "wb"), check=True)


def annotate(cal, folder):
    rows = 20_000 if SMOKE else 10_000_000
    path = os.path.join(folder, "rows.csv")
    write_rows(path, rows)
    frame = pandas.read_csv(path, parse_dates=["date"])
    assert frame["date"].dtype.kind == "M"
    ours = best(lambda: twnalo.annotate(frame, "date", calendar=cal), runs=3)

    def run_nalo():
        subprocess.run([NALO, "--file", cal_path(cal), "annotate", "--header", path], stdout=subprocess.DEVNULL,
                       check=True)
    theirs = best(run_nalo, runs=3)
    row("annotate, %s rows of datetime64" % ("10 M" if not SMOKE else rows), "%.3f s" % ours,
        "< nalo's", ours < theirs, "nalo annotate of the CSV %.3f s (%.1f x)" % (theirs, theirs / ours))


def cal_path(cal):
    return cal.holidays(2026)[0].file


def dask_runs(cal, folder):
    try:
        import dask.dataframe as dd
        import distributed
        import twnalo.dask
    except ImportError:
        row("Dask", "not installed")
        return
    rows_per_mb = 1_000_000 / 25  # annotate_rows.py writes some 25 bytes a row
    small_mb, large_mb = (4, 16) if SMOKE else (int(os.environ.get("SMALL_MB", 512)),
                                                int(os.environ.get("LARGE_MB", 2048)))
    files = {}
    for mb in sorted({small_mb, large_mb}):
        files[mb] = os.path.join(folder, "dask_%d.csv" % mb)
        write_rows(files[mb], int(mb * rows_per_mb))
    blocksize = "4MB" if SMOKE else "32MB"

    def run(workers, mb):
        """(wall time, the largest peak memory of a worker in MB)."""
        with distributed.LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                                      host="127.0.0.1", dashboard_address=None,
                                      memory_limit=0) as cluster, distributed.Client(cluster) as client:
            client.run(lambda: __import__("twnalo"))
            ddf = dd.read_csv(files[mb], blocksize=blocksize, dtype=str, keep_default_na=False)
            annotated = twnalo.dask.annotate(ddf, "date", calendar=cal)
            start = time.perf_counter()
            workdays = int(annotated["営業日"].sum().compute())
            wall = time.perf_counter() - start
            assert workdays > 0
            peaks = client.run(lambda: resource.getrusage(resource.RUSAGE_SELF).ru_maxrss)
            return wall, max(peaks.values()) / 1024

    size = {mb: os.path.getsize(path) / 2**20 for mb, path in files.items()}  # as written, not as asked
    cores = os.cpu_count() or 1
    one, _ = run(1, small_mb)
    four, small_peak = run(4, small_mb)
    speedup = one / four
    row("Dask annotate %.0f MB, 4 workers vs 1" % size[small_mb], "%.2f x" % speedup, ">= 3 x",
        speedup >= 3 if cores >= 4 else None, "1 worker %.1f s, 4 workers %.1f s; %d cores" % (one, four, cores))
    _, large_peak = run(4, large_mb)
    growth = large_peak / small_peak
    row("peak memory a worker, %.0f MB vs %.0f MB CSV" % (size[small_mb], size[large_mb]),
        "%.0f / %.0f MB" % (small_peak, large_peak),
        "flat (<= 1.25 x)", growth <= 1.25, "%.2f x" % growth)


def official(cal):
    path = os.environ.get("OFFICIAL_LIST")
    if not path:
        row("days differing from the official list 1955-2027", "not measured", "0", None,
            "set OFFICIAL_LIST to the Cabinet Office's syukujitsu.csv")
        return
    listed = set()
    with open(path, "rb") as f:
        raw = f.read()
    try:
        text = raw.decode("utf-8-sig")
    except UnicodeDecodeError:
        text = raw.decode("cp932")
    for line in text.splitlines()[1:]:
        field = line.split(",")[0].strip()
        if field:
            y, m, d = (int(p) for p in field.replace("-", "/").split("/"))
            listed.add(datetime.date(y, m, d))
    first, last = min(listed).year, max(listed).year

    def differing(dates, since=first):
        within = {d for d in listed if d.year >= since}
        return len(within ^ {d for d in dates if since <= d.year <= last})

    ours = differing({h.date for h in cal.holidays(first, last)})
    beside = []
    try:
        import holidays
        beside.append("python3-holidays %d" % differing(set(holidays.Japan(years=range(first, last + 1)))))
    except ImportError:
        beside.append("python3-holidays not installed")
    try:
        from workalendar.asia import Japan
        japan = Japan()
        days = {d for y in range(2000, last + 1) for d, _ in japan.holidays(y)}
        beside.append("workalendar (2000-) %d" % differing(days, 2000))
    except ImportError:
        beside.append("workalendar not installed")
    nalo = subprocess.run([NALO, "--file", cal_path(cal), "compare", path], capture_output=True, text=True)
    summary = nalo.stdout.strip().splitlines()[-1] if nalo.stdout.strip() else nalo.stderr.strip()
    row("days differing from the official list %d-%d" % (first, last), str(ours), "0", ours == 0,
        "; ".join(beside) + "; nalo compare: " + summary)


def main():
    cal = twnalo.Calendar(os.environ.get("RULES", "data/Nalo_ja.csv"))
    print("twnalo (libtwnalo %s), numpy %s, pandas %s; load average: %s" % (
        twnalo.library_version(), numpy.__version__, pandas.__version__,
        " ".join(open("/proc/loadavg").read().split()[:3])))
    print("%-52s %-16s %-14s %-6s %s" % ("figure", "measured", "goal", "", "beside it"))
    is_holiday(cal)
    contains(cal)
    workday(cal)
    with tempfile.TemporaryDirectory() as folder:
        annotate(cal, folder)
        dask_runs(cal, folder)
    official(cal)
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
