#!/usr/bin/env bash
# The bound on a rule file's size, measured: the worst files just under it
# (every line a rule that holds every year, every line a rule of its own
# name and day, every line malformed, every line read leniently, every line
# a 29 February, one line of it all) through every command of nalo in every
# format it writes, each run's wall time, peak memory and output against the
# goals:
#
# - every run: peak memory within 64 MB, whatever the range;
# - a command over the covered years 1900-2099 (the whole range of those
#   that take no other): within 2 s;
# - the listing of 1-9999: its output written at 100 MB/s or more (bytes
#   written / wall time);
# - --date and why over days of 1-9999: memory alone (their speed is shown).
#
#   scripts/bench_bounds.sh NALO BYTES
#
# BYTES is the bound, kMaxHolidayFileBytes, which bench/max_rule_file_bytes
# prints (scripts/bench.sh passes it). SMOKE=1 shows that every run runs:
# the figures are printed but not judged (a smaller BYTES keeps it short).
# The output goes through a pipe and is counted there, as a script would read
# it. Timings of a busy machine are slower: the load average and the CPU time
# are printed with them. A missed goal is reported and makes the status 1.
set -euo pipefail
cd "$(dirname "$0")/.."

nalo=$1
limit=$2
smoke=${SMOKE:-0}
[[ "$limit" =~ ^[0-9]+$ ]] || { echo "bench_bounds: the bound in bytes, not '$limit'" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

max_mb=64
max_seconds=2
min_mb_per_s=100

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
# A name of its own a line, on 336 days of the year: the iCalendar UIDs and
# the names of long breaks have as many to tell apart as the file allows.
lines, size = [], 0
while True:
    i = len(lines)
    line = b"%05d,%d,d%d,1900,\n" % (i, i % 12 + 1, i // 12 % 28 + 1)
    if size + len(line) > limit:
        break
    lines.append(line)
    size += len(line)
open(f"{out}/every_line_a_name.csv", "wb").write(b"".join(lines))
PY

# A CSV of a date a row, for annotate: every day of 2026.
rows=$out/rows.data
python3 -c 'import datetime, sys
d = datetime.date(2026, 1, 1)
sys.stdout.write("date,n\n" + "".join(f"{d + datetime.timedelta(i)},{i}\n" for i in range(365)))' >"$rows"

# An official list of the first and the last covered day, so that compare
# lists every covered year.
official=$out/official.data
printf '国民の祝日・休日月日,国民の祝日・休日名称\r\n1900/1/1,元日\r\n2099/12/31,大晦日\r\n' |
  iconv -f UTF-8 -t CP932 >"$official"

# The first day of every hundredth year of 1-9999, for --date and why: a
# file of bad lines has each of them said for every year asked about.
dates=$(seq -f '%04g-01-01' 1 100 9999 | tr '\n' ' ')
# shellcheck disable=SC2086
date_options=$(printf -- '--date %s ' $dates)

# goal (covered, range or memory) | what the table calls it | arguments
commands=(
  "covered|2026|2026"
  "covered|--date 2026-05-05|--date 2026-05-05"
  "covered|check|check"
  "covered|why 2026-01-01|why 2026-01-01"
  "covered|workday 2026-01-05 +1|workday 2026-01-05 +1"
  "covered|workday 1900-01-02 +30000|workday 1900-01-02 +30000"
  "covered|compare (1900-2099)|compare $official"
  "covered|annotate (2026)|annotate $rows"
)
for format in text json; do
  commands+=(
    "covered|workdays 1900-2099 --format $format|workdays --from 1900-01-01 --to 2099-12-31 --format $format"
    "memory|why (100 days of 1-9999) --format $format|why $dates --format $format"
  )
done
for format in text csv json ics; do
  commands+=(
    "covered|--from 1900 --to 2099 --format $format|--from 1900 --to 2099 --format $format"
    "covered|breaks 1900-2099 --format $format|breaks --from 1900 --to 2099 --format $format"
    "range|--from 1 --to 9999 --format $format|--from 1 --to 9999 --format $format"
    "memory|--date (100 days of 1-9999) --format $format|$date_options --format $format"
  )
done

echo "rule files of $limit bytes; load average:$(cut -d' ' -f1-3 /proc/loadavg | sed 's/^/ /')"
echo "goals: every run within $max_mb MB; 1900-2099 within $max_seconds s; the listing of 1-9999 at $min_mb_per_s MB/s or more"
printf '%-20s %-42s %7s %7s %7s %8s %7s %s\n' "file" "command" "wall s" "cpu s" "peak MB" "out MB" "MB/s" "goal"
status=0
for file in "$out"/*.csv; do
  name=$(basename "$file" .csv)
  for entry in "${commands[@]}"; do
    IFS='|' read -r goal label args <<<"$entry"
    # The exit status is the file's verdict (2 for most of them), no failure
    # here. A run that grows without bound fails at 2 GB rather than taking
    # the machine.
    # shellcheck disable=SC2086
    bytes=$( (ulimit -v 2097152; /usr/bin/time -f '%e %U %S %M' -o "$out/time" "$nalo" --file "$file" $args 2>/dev/null) |
      wc -c) || true
    read -r wall user sys peak < <(tail -n 1 "$out/time")  # after any "Command exited with ..."
    cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
    mb=$(awk -v k="$peak" 'BEGIN { printf "%.0f", k / 1024 }')
    out_mb=$(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 1e6 }')
    rate=$(awk -v b="$bytes" -v w="$wall" 'BEGIN { printf "%.0f", (w > 0 ? b / 1e6 / w : 0) }')
    verdict=ok
    case $goal in
      covered) met=$(awk -v w="$wall" 'BEGIN { print (w < '"$max_seconds"') }') ;;
      # A file that lists nothing writes nothing, in no time worth a rate.
      range) met=$(awk -v r="$rate" -v b="$bytes" 'BEGIN { print (b < 1e6 || r >= '"$min_mb_per_s"') }') ;;
      *) met=1 ;;
    esac
    if [[ "$met" != 1 ]] || ! awk -v m="$peak" 'BEGIN { exit !(m <= '"$max_mb"' * 1024) }'; then
      verdict=MISSED
      [[ "$smoke" == 1 ]] || status=1
    fi
    printf '%-20s %-42s %7s %7s %7s %8s %7s %s\n' "$name" "$label" "$wall" "$cpu" "$mb" "$out_mb" "$rate" "$verdict"
  done
done
exit $status
