#!/usr/bin/env bash
# Times nalo as a whole process with hyperfine and prints the medians against
# the goals: nalo check of the shipped file under 50 ms, and nalo why of a
# day, nalo compare of an official list of 1955-2027, counting the working
# days of 1900-2099, the breaks of 1900-2099 and a working-day roll each
# within 2 x the process start (nalo --version). The listing of 1900-2099 is
# timed here and judged by its instructions (bench_instructions.sh): its own
# work is a fraction of the start, whose time moves with the load.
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

# An official list of 1955-2027 in the published form (code page 932, CR LF,
# "1955/1/1"), made from the shipped file's own listing.
official=$out/syukujitsu.csv
{
  printf '国民の祝日・休日月日,国民の祝日・休日名称\n'
  "$nalo" --file "$rules" --format csv --from 1955 --to 2027 | tail -n +2 | tr -d '\r' | sort |
    awk -F, '{ split($1, d, "-"); printf "%d/%d/%d,%s\n", d[1], d[2], d[3], $2 }'
} | sed 's/$/\r/' | iconv -f UTF-8 -t CP932 >"$official"

echo "nalo: $nalo; load average:$(cut -d' ' -f1-3 /proc/loadavg | sed 's/^/ /')"

# name | goal in ms, or a factor of the process start ("2x"; - for none) | arguments
benchmarks=(
  "process start (--version)|-|--version"
  "list 1900-2099, text|-|--file $rules --from 1900 --to 2099"
  "list 1900-2099, csv|-|--file $rules --from 1900 --to 2099 --format csv"
  "list 1900-2099, json|-|--file $rules --from 1900 --to 2099 --format json"
  "list 1900-2099, ics|-|--file $rules --from 1900 --to 2099 --format ics"
  "query one date|-|--file $rules --date 2025-05-05"
  "check|50|check --file $rules"
  "why of one day|2x|why --file $rules 2026-09-22"
  "compare 1955-2027|2x|compare --file $rules $official"
  "workdays 1900-2099|2x|workdays --file $rules --from 1900-01-01 --to 2099-12-31"
  "breaks 1900-2099|2x|breaks --file $rules --from 1900 --to 2099"
  "workday --roll modified-following|2x|workday --file $rules 2026-05-03 --roll modified-following"
  "workday +20 --roll following|2x|workday --file $rules 2026-12-27 +20 --roll following"
)

printf '%-32s %12s %8s\n' "benchmark" "median (ms)" "goal"
status=0
for entry in "${benchmarks[@]}"; do
  IFS='|' read -r name goal args <<<"$entry"
  # A goal relative to the process start times the start again in the same
  # run, so that both see the same load of a busy machine.
  commands=("$nalo $args")
  [[ "$goal" != *x ]] || commands=("$nalo --version" "$nalo $args")
  # A run that fails is no timing: hyperfine stops on a non-zero status.
  # Its warnings (outliers on a busy machine) would break up the table.
  if ! hyperfine -N --style none --warmup "$warmup" --runs "$runs" --export-csv "$out/result.csv" \
    "${commands[@]}" >/dev/null 2>"$out/log"; then
    cat "$out/log" >&2
    exit 1
  fi
  # The last row is the command's; a relative goal's first is the start's.
  median=$(awk -F, 'NR > 1 { m = $4 } END { printf "%.2f", m * 1000 }' "$out/result.csv")
  verdict=""
  if [[ "$goal" != "-" ]]; then
    limit=$goal
    if [[ "$goal" == *x ]]; then
      limit=$(awk -F, -v f="${goal%x}" 'NR == 2 { print f * $4 * 1000 }' "$out/result.csv")
    fi
    if awk -v m="$median" -v g="$limit" 'BEGIN { exit !(m < g) }'; then
      verdict="< $goal ok"
    else
      verdict="< $goal MISSED"
      [[ "$smoke" == 1 ]] || status=1
    fi
  fi
  printf '%-32s %12s %8s\n' "$name" "$median" "$verdict"
done
exit $status
