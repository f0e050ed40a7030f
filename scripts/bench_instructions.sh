#!/usr/bin/env bash
# Counts the instructions nalo runs, with valgrind's callgrind, and judges
# them against goals. The count is the same every run whatever else the
# machine does, where the times of bench_cli.sh and bench_annotate.sh move
# with the load; so these goals are held tight, and a change that costs a
# few per cent shows. Each command is counted beyond the process start
# (nalo --version, nearly all of it the dynamic loader):
#
#   - a listing of 1900-2099 (text): at most 1,750 instructions a row it
#     writes;
#   - why of a day, compare of an official list of 1955-2027, the working
#     days and the breaks of 1900-2099, two working-day rolls: each within
#     its count in all, some 7 % above what it takes now;
#   - annotate: at most 900 instructions a row, the difference between two
#     files of the same rows over the rows the larger adds (so that the
#     start and reading the rule file drop out).
#
#   scripts/bench_instructions.sh [NALO]
#
# NALO is the executable to count; by default the Release build's in
# build/bench. SMOKE=1 counts an annotate of smaller files, to show that
# every count runs: its figures are printed but not judged.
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
  printf '%-52s %12s %16s\n' "$1" "$2" "$verdict"
}

official=$out/syukujitsu.csv
bash scripts/official_list.sh "$nalo" "$rules" >"$official"
python3 bench/annotate_rows.py "$large_rows" >"$out/large.csv"
head -n "$((small_rows + 1))" "$out/large.csv" >"$out/small.csv"

echo "nalo: $nalo; instructions as valgrind's callgrind counts them"
printf '%-52s %12s %16s\n' "instructions" "count" "goal"
start=$(instructions --version)
row "process start (--version)" "$start" -

listing=$(instructions --file "$rules" --from 1900 --to 2099)
rows=$(wc -l <"$out/output")
row "list 1900-2099, text ($rows rows)" "$listing" -
row "  beyond the start, a row" "$(((listing - start) / rows))" 1750

# name | goal beyond the start | arguments
counted=(
  "why of one day|1150000|why --file $rules 2026-09-22"
  "compare 1955-2027|6550000|compare --file $rules $official"
  "workdays 1900-2099|4500000|workdays --file $rules --from 1900-01-01 --to 2099-12-31"
  "breaks 1900-2099|11350000|breaks --file $rules --from 1900 --to 2099"
  "workday --roll modified-following|1270000|workday --file $rules 2026-05-03 --roll modified-following"
  "workday +20 --roll following|1270000|workday --file $rules 2026-12-27 +20 --roll following"
)
for entry in "${counted[@]}"; do
  IFS='|' read -r name goal args <<<"$entry"
  # shellcheck disable=SC2086 # the arguments are words, as in bench_cli.sh
  count=$(instructions $args)
  row "$name, beyond the start" "$((count - start))" "$goal"
done

small=$(instructions --file "$rules" annotate "$out/small.csv")
large=$(instructions --file "$rules" annotate "$out/large.csv")
row "annotate, $small_rows rows" "$small" -
row "annotate, $large_rows rows" "$large" -
row "  a row" "$(((large - small) / (large_rows - small_rows)))" 900
exit $status
