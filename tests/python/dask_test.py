"""twnalo.dask.annotate on real clusters: a scheduler and two workers
started as the commands a user runs on several machines, and a
LocalCluster; each answer equal, cell by cell, to nalo annotate of the same
CSV file."""

import contextlib
import os
import random
import signal
import subprocess
import sys
import time

import pytest

from conftest import SHIPPED, YEAR_END, cells, csv_rows, nalo

dd = pytest.importorskip("dask.dataframe")
distributed = pytest.importorskip("distributed")

WAIT = 60  # seconds, at most, for a process of the cluster to come up


@pytest.fixture(scope="module")
def orders(tmp_path_factory):
    """A CSV of some 40,000 rows, dates in each of nalo's forms all over
    the covered years and a few rows without one."""
    rows = random.Random(36)
    path = tmp_path_factory.mktemp("dask") / "orders.csv"
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write("order,date,amount\n")
        for i in range(40000):
            y, m, d = rows.randint(1900, 2099), rows.randint(1, 12), rows.randint(1, 28)
            form = i % 5
            date = ("%04d-%02d-%02d" % (y, m, d) if form < 2 else "%04d/%d/%d" % (y, m, d) if form == 2
                    else "%04d%02d%02d" % (y, m, d) if form == 3 else "%04d/%02d/%02d" % (y, m, d))
            if i % 997 == 0:
                date = ("n/a", "", "2026-02-30", "2100-01-01")[i // 997 % 4]
            f.write("%d,%s,%d\n" % (i, date, rows.randint(1, 99999)))
    return str(path)


def annotated_equal_to_nalo(twnalo, client, orders, cal, args, add):
    ddf = dd.read_csv(orders, blocksize=200_000, dtype=str, keep_default_na=False)
    assert ddf.npartitions >= 4
    result = twnalo.dask.annotate(ddf, "date", add, calendar=cal)
    assert list(result.columns) == list(result._meta.columns)
    frame = client.compute(result).result(timeout=120)
    expected = csv_rows(nalo(*args, "annotate", orders, "--column", "date", "--add", add, ok=(1,)))
    assert list(frame.columns) == expected[0]
    assert cells(frame) == expected[1:]


def stop(process):
    if process.poll() is None:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


@contextlib.contextmanager
def cluster_of_commands(folder):
    """dask scheduler and two dask workers, each a command of its own on
    127.0.0.1 at a free port; every one ended on the way out."""
    scheduler_file = os.path.join(folder, "scheduler.json")
    processes = []
    logs = []

    def start(*args):
        log = open(os.path.join(folder, "%d.log" % len(processes)), "w")
        logs.append(log)
        processes.append(subprocess.Popen(["dask", *args], stdout=log, stderr=subprocess.STDOUT,
                                          start_new_session=True, cwd=folder))

    try:
        start("scheduler", "--host", "127.0.0.1", "--port", "0", "--no-dashboard", "--scheduler-file",
              scheduler_file)
        deadline = time.monotonic() + WAIT
        while not os.path.exists(scheduler_file):
            if time.monotonic() > deadline or processes[0].poll() is not None:
                raise AssertionError("dask scheduler did not start: " + open(logs[0].name).read())
            time.sleep(0.1)
        for _ in range(2):
            start("worker", "--scheduler-file", scheduler_file, "--host", "127.0.0.1", "--nworkers", "1",
                  "--nthreads", "2", "--no-dashboard", "--memory-limit", "2GiB", "--death-timeout", str(WAIT))
        with distributed.Client(scheduler_file=scheduler_file, timeout=WAIT) as client:
            client.wait_for_workers(2, timeout=WAIT)
            yield client
    except Exception:
        for log in logs:
            log.flush()
            sys.stderr.write(open(log.name).read())
        raise
    finally:
        for process in reversed(processes):
            stop(process)
        for log in logs:
            log.close()


def test_a_scheduler_and_two_workers_started_as_commands(twnalo, orders, tmp_path):
    cal = twnalo.Calendar(SHIPPED, also=[YEAR_END])
    with cluster_of_commands(str(tmp_path)) as client:
        annotated_equal_to_nalo(twnalo, client, orders, cal, ["--file", SHIPPED, "--also", YEAR_END],
                                "holiday,workday,next-workday,previous-workday")
        # Each worker opened the rules once for all its partitions.
        # (A lambda, which travels by value: this test's module is not
        # importable in the workers.)
        opened = client.run(lambda: sorted(__import__("twnalo.calendar").calendar._calendars))
        assert len(opened) == 2
        for files in opened.values():
            assert [opened[:2] for opened in files] in ([(SHIPPED, (YEAR_END,))], [])
        assert sum(len(files) for files in opened.values()) >= 1


def test_a_local_cluster(twnalo, orders):
    cal = twnalo.Calendar(SHIPPED, lang="en", weekend="sun")
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
                                  dashboard_address=None) as cluster, distributed.Client(cluster) as client:
        annotated_equal_to_nalo(twnalo, client, orders, cal, ["--file", SHIPPED, "--lang", "en", "--weekend", "sun"],
                                "holiday,workday,rolled")


def test_only_a_dask_dataframe(twnalo):
    import pandas
    with pytest.raises(TypeError, match="dask.dataframe.DataFrame"):
        twnalo.dask.annotate(pandas.DataFrame({"date": []}))
