#!/usr/bin/env bash
# Times nalo annotate against what a user would otherwise run, paired in one
# hyperfine run on the same generated CSV (a date and two short columns):
# Python's csv module with a dict of the holidays (bench/annotate_python.py),
# Miller joining the holidays' names onto the rows, and wc -l, the cost of
# reading the bytes once (shown, not judged: the kernel's copying, which
# moves with the load; annotate's own work is judged by its instructions a
# row, bench_instructions.sh). Goals, at 10 M rows: at least 20 x faster
# than the Python script, at least 5 x faster than Miller; and a peak
# resident memory below 20 MB at 1 M and 10 M rows alike.
#
#   scripts/bench_annotate.sh [NALO]
#
# ROWS (default 10000000) sets the larger file; SMALL_ROWS (1000000) the
# smaller. The four commands are timed together on the larger file RUNS
# times (default 1: the Python script takes half a minute a run there), and
# nalo alone again NALO_RUNS times (default 10), for a steadier median of
# its own. No warm-up run: the file is cached, as its generator has just
# written it. SMOKE=1 times a file of a few thousand rows once, to show that
# every command runs: its figures are printed but not judged.
set -euo pipefail
cd "$(dirname "$0")/.."

nalo=${1:-build/bench/src/cli/nalo}
rules=data/Nalo_ja.csv
rows=${ROWS:-10000000}
small_rows=${SMALL_ROWS:-1000000}
runs=${RUNS:-1}
nalo_runs=${NALO_RUNS:-10}
smoke=${SMOKE:-0}
if [[ "$smoke" == 1 ]]; then
  rows=4000 small_rows=2000 runs=1 nalo_runs=1
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

holidays=$out/holidays.csv
"$nalo" --file "$rules" --format csv --from 1900 --to 2099 | tr -d '\r' >"$holidays"
python3 bench/annotate_rows.py "$small_rows" >"$out/small.csv"
# The larger file: the smaller one's rows over and over, which reads the same.
{
  cat "$out/small.csv"
  for ((i = small_rows; i + small_rows <= rows; i += small_rows)); do tail -n +2 "$out/small.csv"; done
} >"$out/rows.csv"

echo "annotate: $(wc -l <"$out/rows.csv") lines, $(du -m "$out/rows.csv" | cut -f1) MB; load average:$(cut -d' ' -f1-3 /proc/loadavg | sed 's/^/ /')"

# The annotated output must be what the Python script writes, or the timing
# compares unlike work.
"$nalo" --file "$rules" annotate "$out/small.csv" >"$out/nalo.csv"
python3 bench/annotate_python.py "$holidays" "$out/small.csv" >"$out/python.csv"
if ! cmp -s "$out/nalo.csv" "$out/python.csv"; then
  echo "nalo annotate and bench/annotate_python.py differ:" >&2
  diff "$out/nalo.csv" "$out/python.csv" | head -5 >&2
  exit 1
fi

commands=(
  "$nalo --file $rules annotate $out/rows.csv"
  "python3 bench/annotate_python.py $holidays $out/rows.csv"
  "mlr --icsv --ocsv join --ur -j date -f $holidays $out/rows.csv"
  "wc -l $out/rows.csv"
)
hyperfine -N --style none --runs "$runs" --export-csv "$out/result.csv" "${commands[@]}" >/dev/null 2>"$out/log" || {
  cat "$out/log" >&2
  exit 1
}
hyperfine -N --style none --runs "$nalo_runs" --export-csv "$out/nalo_runs.csv" "${commands[0]}" >/dev/null \
  2>"$out/log" || {
  cat "$out/log" >&2
  exit 1
}
status=0
# The verdict on a figure: "GOAL ok" or "GOAL MISSED"; a miss is kept in a
# file, as the verdict is printed from a subshell.
verdict() {  # figure goal-text met(0/1)
  if [[ $3 -eq 1 ]]; then echo "$2 ok"; else echo "$2 MISSED"; touch "$out/missed"; fi
}
read -r nalo_s python_s mlr_s wc_s < <(awk -F, 'NR > 1 { printf "%s ", $4 } END { print "" }' "$out/result.csv")
printf '%-40s %12s %14s\n' "annotate, $rows rows" "median (s)" "goal"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
met() { awk -v r="$1" -v g="$2" -v dir="$3" 'BEGIN { print (dir == "min" ? r >= g : r <= g) ? 1 : 0 }'; }
printf '%-40s %12.3f\n' "nalo annotate" "$nalo_s"
r=$(ratio "$python_s" "$nalo_s")
printf '%-40s %12.3f %14s\n' "Python csv (nalo ${r} x faster)" "$python_s" "$(verdict "$r" ">= 20x" "$(met "$r" 20 min)")"
r=$(ratio "$mlr_s" "$nalo_s")
printf '%-40s %12.3f %14s\n' "Miller join (nalo ${r} x faster)" "$mlr_s" "$(verdict "$r" ">= 5x" "$(met "$r" 5 min)")"
printf '%-40s %12.3f\n' "wc -l" "$wc_s"
nalo_s=$(awk -F, 'NR == 2 { print $4 }' "$out/nalo_runs.csv")
printf '%-40s %12.3f\n' "nalo annotate, $nalo_runs runs" "$nalo_s"

# Peak resident memory, as the kernel counts it for the process.
for file in small.csv rows.csv; do
  /usr/bin/time -f '%M' -o "$out/rss" "$nalo" --file "$rules" annotate "$out/$file" >/dev/null
  kb=$(cat "$out/rss")
  lines=$(($(wc -l <"$out/$file") - 1))
  printf '%-40s %9.1f MB %14s\n' "peak memory, $lines rows" "$(awk -v k="$kb" 'BEGIN { print k / 1024 }')" \
    "$(verdict "$kb" "< 20 MB" "$(met "$kb" 20480 max)")"
done
[[ ! -e "$out/missed" || "$smoke" == 1 ]] || status=1
exit $status
