#!/usr/bin/env bash
# The Python package's figures against their goals (bench/python_bench.py),
# over the library and nalo of a build, with Debian's python3.
#
#   scripts/bench_python.sh [BUILD_DIR]
#
# SMOKE=1 runs each on small data, no figure judged. SMALL_MB and LARGE_MB
# (default 512 and 2048) size the two CSV files whose peak memory a worker
# compares; OFFICIAL_LIST names the Cabinet Office's syukujitsu.csv to count
# the days that differ from it.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/bench}
export PYTHONPATH=$PWD/src/python PYTHONDONTWRITEBYTECODE=1
export TWNALO_LIBRARY=$build/src/library/libtwnalo.so.1
args=("$build/src/cli/nalo")
[[ "${SMOKE:-0}" != 1 ]] || args+=(--smoke)
exec /usr/bin/python3 bench/python_bench.py "${args[@]}"
