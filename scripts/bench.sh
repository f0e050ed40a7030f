#!/usr/bin/env bash
# Runs the benchmarks built in build/bench (make bench configures and builds
# them) and prints a table of the figures against their goals.
#
#   scripts/bench.sh [BUILD_DIR]
#
# The window runs on the offscreen platform. Each Google Benchmark figure is
# the median of REPETITIONS runs; the start of the window program is timed
# as a whole process by hyperfine over START_RUNS runs.
#
# SMOKE=1 runs every benchmark and script a few iterations, to show that each
# builds and runs (make test does, through CTest): the figures are printed
# but not judged, and a script that fails fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/bench}
bin=$build/bench
out=$build/results
repetitions=${REPETITIONS:-5}
start_runs=${START_RUNS:-30}
export SMOKE=${SMOKE:-0}
min_time=()
if [[ "$SMOKE" == 1 ]]; then
  repetitions=1 start_runs=2
  min_time=(--benchmark_min_time=0.0001)
fi
mkdir -p "$out"

export QT_QPA_PLATFORM=offscreen

echo "Machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) cores; load average:$(cut -d' ' -f1-3 /proc/loadavg | sed 's/^/ /')"

common=(
  --benchmark_repetitions="$repetitions"
  --benchmark_report_aggregates_only=true
  --benchmark_out_format=json
  "${min_time[@]}"
)

"$bin/calendar_bench" "${common[@]}" --benchmark_out="$out/calendar.json"
# The C library, and numpy's busday_offset on the same days as its yardstick.
"$bin/library_bench" "${common[@]}" --benchmark_out="$out/library.json"
REPETITIONS=$repetitions /usr/bin/python3 bench/busday_numpy.py "$build/src/cli/nalo" "$out/numpy_busday.json"

if [[ -x "$bin/window_bench" ]]; then
  # Qt's warnings of the offscreen platform would bury the table.
  if ! "$bin/window_bench" "${common[@]}" --benchmark_out="$out/window.json" 2>"$out/window.log"; then
    cat "$out/window.log" >&2
    exit 1
  fi
  # A start that fails is no timing: hyperfine stops on a non-zero status.
  hyperfine -N --style basic --warmup 3 --runs "$start_runs" \
    --export-json "$out/window_start.json" "$bin/window_start" 2>"$out/window_start.log"
fi

python3 bench/summary.py "$out"

# nalo's timings as a whole process (its own scripts, with their own goals).
# A missed goal there is reported, as here, without failing the run; in a
# smoke run no goal is judged, so any failure is one.
script() {
  bash "$@" || {
    local status=$?
    echo "($1 ended with status $status)"
    [[ "$SMOKE" != 1 ]] || exit "$status"
  }
}
echo
script scripts/bench_cli.sh "$build/src/cli/nalo"
echo
script scripts/bench_annotate.sh "$build/src/cli/nalo"
echo
script scripts/bench_python.sh "$build"
echo
script scripts/bench_instructions.sh "$build/src/cli/nalo"

# The worst rule files under the size bound through every command; a smoke
# run takes files of a sixteenth of it.
bound=$("$bin/max_rule_file_bytes")
[[ "$SMOKE" != 1 ]] || bound=$((bound / 16))
echo
script scripts/bench_bounds.sh "$build/src/cli/nalo" "$bound"
