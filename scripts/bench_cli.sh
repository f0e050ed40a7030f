#!/usr/bin/env bash
# Times nalo as a whole process with hyperfine and prints the medians: the
# listings of 1900-2099 of the shipped file in each format, a query, nalo
# check (goal: under 50 ms), why of a day, compare of an official list of
# 1955-2027, the working days and breaks of 1900-2099 and working-day rolls.
# A process start is mostly the dynamic loader, and its time moves by up to
# 1.5 x with the machine's load: so but for check, whose goal is far above
# any load, these commands are judged by their instructions
# (bench_instructions.sh), and their times here are only shown.
#
#   scripts/bench_cli.sh [NALO]
#
# NALO is the executable to time; by default the Release build's in
# build/bench (built here when missing). RUNS (default 100) runs each after
# WARMUP (default 10) warm-up runs. Timings of a busy machine are slower: the
# load average is printed with them. SMOKE=1 runs each command once, to show
# that every one runs: its figures are printed but not judged.
set -euo pipefail
cd "$(dirname "$0")/.."

nalo=${1:-build/bench/src/cli/nalo}
if [[ $# -eq 0 && ! -x "$nalo" ]]; then
  cmake --preset bench >/dev/null
  cmake --build --preset bench --target nalo -j "$(nproc)" >/dev/null
fi
rules=data/Nalo_ja.csv
smoke=${SMOKE:-0}
runs=${RUNS:-100}
warmup=${WARMUP:-10}
if [[ "$smoke" == 1 ]]; then
  runs=1 warmup=0
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

official=$out/syukujitsu.csv
bash scripts/official_list.sh "$nalo" "$rules" >"$official"

echo "nalo: $nalo; load average:$(cut -d' ' -f1-3 /proc/loadavg | sed 's/^/ /')"

# name | goal in ms (- for none) | arguments
benchmarks=(
  "process start (--version)|-|--version"
  "list 1900-2099, text|-|--file $rules --from 1900 --to 2099"
  "list 1900-2099, csv|-|--file $rules --from 1900 --to 2099 --format csv"
  "list 1900-2099, json|-|--file $rules --from 1900 --to 2099 --format json"
  "list 1900-2099, ics|-|--file $rules --from 1900 --to 2099 --format ics"
  "query one date|-|--file $rules --date 2025-05-05"
  "check|50|check --file $rules"
  "why of one day|-|why --file $rules 2026-09-22"
  "compare 1955-2027|-|compare --file $rules $official"
  "workdays 1900-2099|-|workdays --file $rules --from 1900-01-01 --to 2099-12-31"
  "breaks 1900-2099|-|breaks --file $rules --from 1900 --to 2099"
  "workday --roll modified-following|-|workday --file $rules 2026-05-03 --roll modified-following"
  "workday +20 --roll following|-|workday --file $rules 2026-12-27 +20 --roll following"
)

printf '%-32s %12s %8s\n' "benchmark" "median (ms)" "goal"
status=0
for entry in "${benchmarks[@]}"; do
  IFS='|' read -r name goal args <<<"$entry"
  # A run that fails is no timing: hyperfine stops on a non-zero status.
  # Its warnings (outliers on a busy machine) would break up the table.
  if ! hyperfine -N --style none --warmup "$warmup" --runs "$runs" --export-csv "$out/result.csv" \
    "$nalo $args" >/dev/null 2>"$out/log"; then
    cat "$out/log" >&2
    exit 1
  fi
  median=$(awk -F, 'NR == 2 { printf "%.2f", $4 * 1000 }' "$out/result.csv")
  verdict=""
  if [[ "$goal" != "-" ]]; then
    if awk -v m="$median" -v g="$goal" 'BEGIN { exit !(m < g) }'; then
      verdict="< $goal ok"
    else
      verdict="< $goal MISSED"
      [[ "$smoke" == 1 ]] || status=1
    fi
  fi
  printf '%-32s %12s %8s\n' "$name" "$median" "$verdict"
done
exit $status
