#!/usr/bin/env bash
# The bound on a rule file's size, measured: the worst files just under it
# (every line a rule that holds every year, every line malformed, every line
# read leniently, one line of it all) through every command of nalo, each
# run's wall time and peak memory against the goals of 2 s and 256 MB.
#
#   scripts/bench_bounds.sh NALO
#
# Timings of a busy machine are slower: the load average and the CPU time
# are printed with them. A missed goal is reported and makes the status 1.
set -euo pipefail
cd "$(dirname "$0")/.."

nalo=$1
limit=$(sed -n 's/.*kMaxHolidayFileBytes = std::size_t{\([0-9]*\)} << \([0-9]*\);.*/\1 \2/p' src/calendar/rule_file.h |
  awk '{ print $1 * 2 ^ $2 }')
[[ -n "$limit" ]] || { echo "bench_bounds: no kMaxHolidayFileBytes in src/calendar/rule_file.h" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Whole lines, as many as fit under the bound.
python3 - "$limit" "$out" <<'PY'
import sys
limit, out = int(sys.argv[1]), sys.argv[2]
def fill(name, line):
    open(f"{out}/{name}.csv", "wb").write(line * (limit // len(line)))
fill("every_line_a_rule", b"A,1,d1,1900,\n")
fill("every_line_malformed", b"x\n")
fill("every_line_lenient", b"a,1,W1D1x,abc,x\n")
fill("every_line_feb29", b"A,2,d29,1900,\n")
open(f"{out}/one_line.csv", "wb").write(b"A,1,d1,1900," + b"x" * (limit - 13) + b"\n")
PY

# A CSV of a date a row, for annotate: every day of 2026.
rows=$out/rows.data
python3 -c 'import datetime, sys
d = datetime.date(2026, 1, 1)
sys.stdout.write("date,n\n" + "".join(f"{d + datetime.timedelta(i)},{i}\n" for i in range(365)))' >"$rows"

official=$out/official.csv
printf '国民の祝日・休日月日,国民の祝日・休日名称\r\n2026/1/1,元日\r\n' | iconv -f UTF-8 -t CP932 >"$official"

commands=(
  "2026"
  "--from 1900 --to 2099"
  "--from 1900 --to 2099 --format csv"
  "--from 1900 --to 2099 --format json"
  "--from 1900 --to 2099 --format ics"
  "--date 2026-05-05"
  "check"
  "why 2026-01-01"
  "workday 2026-01-05 +1"
  "workdays --from 1900-01-01 --to 2099-12-31"
  "compare $official"
  "breaks --from 1900 --to 2099"
  "annotate $rows"
)

echo "rule files of $limit bytes; load average:$(cut -d' ' -f1-3 /proc/loadavg | sed 's/^/ /')"
printf '%-22s %-44s %8s %8s %8s %s\n' "file" "command" "wall s" "cpu s" "peak MB" "goal (2 s, 256 MB)"
status=0
for file in "$out"/*.csv; do
  name=$(basename "$file" .csv)
  [[ "$name" != official ]] || continue
  for args in "${commands[@]}"; do
    # The exit status is the file's verdict (2 for most of them), no failure here.
    # shellcheck disable=SC2086
    /usr/bin/time -f '%e %U %S %M' -o "$out/time" "$nalo" --file "$file" $args >/dev/null 2>&1 || true
    read -r wall user sys peak < <(tail -n 1 "$out/time")  # after any "Command exited with ..."
    cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
    mb=$(awk -v k="$peak" 'BEGIN { printf "%.0f", k / 1024 }')
    verdict=ok
    if ! awk -v w="$wall" -v m="$mb" 'BEGIN { exit !(w < 2 && m < 256) }'; then
      verdict=MISSED
      status=1
    fi
    printf '%-22s %-44s %8s %8s %8s %s\n' "$name" "${args/$out\//}" "$wall" "$cpu" "$mb" "$verdict"
  done
done
exit $status
