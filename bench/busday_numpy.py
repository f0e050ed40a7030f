#!/usr/bin/python3
"""numpy.busday_offset on the days and offsets of library_bench.cpp's
BusdayOffset, with the shipped rules' holidays (as `nalo --format csv` lists
them for 1900 to 2099) and Monday to Friday, rolled forward: the yardstick
of twnalo_busday_offset. Writes the median of REPETITIONS runs, in seconds,
as JSON to OUT.

Usage: busday_numpy.py NALO OUT
"""

import csv
import io
import json
import os
import subprocess
import sys
import time

import numpy

nalo, out = sys.argv[1:3]
listing = subprocess.run([nalo, "--format", "csv", "--from", "1900", "--to", "2099"], check=True,
                         capture_output=True, env={**os.environ, "LC_ALL": "C"}).stdout.decode()
holidays = [numpy.datetime64(row[0]) for row in list(csv.reader(io.StringIO(listing)))[1:]]
calendar = numpy.busdaycalendar(weekmask="1111100", holidays=holidays)

n = 1_000_000
i = numpy.arange(n, dtype=numpy.int64)
days = (10957 + i * 7919 % 32872).astype("datetime64[D]")
offsets = i * 31 % 61 - 30
repetitions = 1 if os.environ.get("SMOKE") == "1" else int(os.environ.get("REPETITIONS", "5"))
times = []
for _ in range(repetitions):
    start = time.perf_counter()
    numpy.busday_offset(days, offsets, roll="forward", busdaycal=calendar)
    times.append(time.perf_counter() - start)
times.sort()
with open(out, "w") as f:
    json.dump({"median": times[len(times) // 2], "days": n}, f)
