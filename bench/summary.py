#!/usr/bin/env python3
"""Prints the benchmark figures of one run against their goals.

Reads the JSON that scripts/bench.sh left in the folder given: Google
Benchmark's (medians of the repetitions) and hyperfine's (the start of the
window program). A missing goal prints "MISSED" but does not fail the run:
the figures depend on the machine and on what else runs on it.
"""

import json
import pathlib
import sys


def medians(path):
    """Benchmark name -> (wall, cpu) medians in microseconds."""
    if not path.exists():
        return {}
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    result = {}
    for b in json.loads(path.read_text())["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        factor = scale[b["time_unit"]]
        result[b["run_name"]] = (b["real_time"] * factor, b["cpu_time"] * factor)
    return result


def text(us):
    if us >= 1000:
        return f"{us / 1000:.2f} ms"
    if us >= 1:
        return f"{us:.2f} us"
    return f"{us * 1000:.1f} ns"


def main():
    folder = pathlib.Path(sys.argv[1])
    figures = medians(folder / "calendar.json")
    figures.update(medians(folder / "window.json"))
    figures.update(medians(folder / "library.json"))

    rows = []  # (what, wall, cpu, goal text, met or None)
    for name, (wall, cpu) in figures.items():
        rows.append([name, text(wall), text(cpu), "", None])

    def goal(name, text_of_goal, met):
        for row in rows:
            if row[0] == name:
                row[3], row[4] = text_of_goal, met

    if "ListYear" in figures:
        goal("ListYear", "< 50 us", figures["ListYear"][0] < 50)
    # A year's listing against the reading and parsing of every line that it
    # cannot do without, both timed in this one process: what the year's own
    # rows add. Judged by CPU time, which the machine's load moves less.
    if "ListYear" in figures and "ReadRuleFile" in figures:
        ratio_wall = figures["ListYear"][0] / figures["ReadRuleFile"][0]
        ratio_cpu = figures["ListYear"][1] / figures["ReadRuleFile"][1]
        rows.append(["ListYear / ReadRuleFile", f"{ratio_wall:.2f}x", f"{ratio_cpu:.2f}x", "< 1.15x", ratio_cpu < 1.15])
    if "Window/YearChangePainted" in figures:
        goal("Window/YearChangePainted", "< 2 ms", figures["Window/YearChangePainted"][0] < 2000)

    if "Library/Open" in figures:
        goal("Library/Open", "< 1 ms", figures["Library/Open"][0] < 1000)
    if "Library/IsHoliday/10M" in figures:
        per_day_ns = figures["Library/IsHoliday/10M"][0] * 1000 / 10_000_000
        rows.append(["Library/IsHoliday, a day", f"{per_day_ns:.2f} ns", "", "<= 5 ns", per_day_ns <= 5])
    numpy_busday = folder / "numpy_busday.json"
    if "Library/BusdayOffset/1M" in figures and numpy_busday.exists():
        numpy_us = json.loads(numpy_busday.read_text())["median"] * 1e6
        ours = figures["Library/BusdayOffset/1M"][0]
        rows.append(["numpy.busday_offset, the same 1M days", text(numpy_us), "", "", None])
        rows.append(["Library/BusdayOffset / numpy's", f"{ours / numpy_us:.2f}x", "", "<= 1.5x", ours <= 1.5 * numpy_us])

    start = folder / "window_start.json"
    if start.exists():
        r = json.loads(start.read_text())["results"][0]
        median_us = r["median"] * 1e6
        rows.append([
            f"Window start to first shown (process, {len(r['times'])} runs)",
            f"{text(median_us)} (mean {text(r['mean'] * 1e6)} +- {text(r['stddev'] * 1e6)})",
            f"user {text(r['user'] * 1e6)}, sys {text(r['system'] * 1e6)}",
            "< 300 ms",
            median_us < 300_000,
        ])

    header = ["benchmark (median)", "wall", "cpu", "goal", ""]
    table = [header] + [[r[0], r[1], r[2], r[3], "" if r[4] is None else ("met" if r[4] else "MISSED")] for r in rows]
    widths = [max(len(row[i]) for row in table) for i in range(len(header))]
    print()
    for i, row in enumerate(table):
        print("  ".join(cell.ljust(widths[j]) for j, cell in enumerate(row)).rstrip())
        if i == 0:
            print("  ".join("-" * w for w in widths))


if __name__ == "__main__":
    main()
