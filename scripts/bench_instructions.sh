#!/usr/bin/env bash
# Counts the instructions nalo runs, with valgrind's callgrind, and judges
# them against goals in instructions of the work's own unit. The count is the
# same every run whatever else the machine does, where the times of
# bench_cli.sh and bench_annotate.sh move with the load; so these goals are
# held tight, and a change that costs a few per cent shows.
#
#   - a listing of 1900-2099 (text): its instructions beyond the process
#     start (nalo --version, nearly all of it the dynamic loader), over the
#     rows it writes: at most 1,750 a row;
#   - annotate: the instructions a row costs, the difference between two
#     files of the same rows over the rows the larger adds (so that the
#     start and reading the rule file drop out): at most 900 a row.
#
#   scripts/bench_instructions.sh [NALO]
#
# NALO is the executable to count; by default the Release build's in
# build/bench. SMOKE=1 counts smaller files, to show that every count runs:
# its figures are printed but not judged.
set -euo pipefail
cd "$(dirname "$0")/.."

nalo=${1:-build/bench/src/cli/nalo}
rules=data/Nalo_ja.csv
smoke=${SMOKE:-0}
small_rows=20000 large_rows=120000
if [[ "$smoke" == 1 ]]; then
  small_rows=200 large_rows=1200
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The weekdays as the program's users read them, so that counts compare
# across machines.
export LC_ALL=ja_JP.UTF-8

# The instructions of one run of nalo with these arguments, its output in
# $out/output.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null --log-file="$out/callgrind.log" \
    "$nalo" "$@" >"$out/output" 2>/dev/null || true
  sed -n 's/.*Collected : *//p' "$out/callgrind.log"
}

python3 bench/annotate_rows.py "$large_rows" >"$out/large.csv"
head -n "$((small_rows + 1))" "$out/large.csv" >"$out/small.csv"

status=0
row() {  # what figure goal(or -)
  local verdict=""
  if [[ "$3" != "-" ]]; then
    if [[ "$2" -le "$3" ]]; then
      verdict="<= $3 ok"
    else
      verdict="<= $3 MISSED"
      [[ "$smoke" == 1 ]] || status=1
    fi
  fi
  printf '%-48s %14s %14s\n' "$1" "$2" "$verdict"
}

echo "nalo: $nalo; instructions as valgrind's callgrind counts them"
printf '%-48s %14s %14s\n' "instructions" "count" "goal"
start=$(instructions --version)
row "process start (--version)" "$start" -
listing=$(instructions --file "$rules" --from 1900 --to 2099)
rows=$(wc -l <"$out/output")
row "list 1900-2099, text ($rows rows)" "$listing" -
row "  beyond the start, a row" "$(((listing - start) / rows))" 1750
small=$(instructions --file "$rules" annotate "$out/small.csv")
large=$(instructions --file "$rules" annotate "$out/large.csv")
row "annotate, $small_rows rows" "$small" -
row "annotate, $large_rows rows" "$large" -
row "  a row" "$(((large - small) / (large_rows - small_rows)))" 900
exit $status
