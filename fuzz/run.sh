#!/usr/bin/env bash
# Runs each named fuzz target for SECONDS seconds, from its seed corpus in
# fuzz/corpus/<target>/ and the corpus it grew before; everything it writes
# (grown corpus, crash inputs, logs) goes under build/fuzz/out/<target>/.
# Exits non-zero when any target found a fault.
#   usage: fuzz/run.sh SECONDS [TARGET...]
# Without a TARGET, every target built (fuzz/CMakeLists.txt lists them).
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=$1
shift
if [[ $# -eq 0 ]]; then
  for binary in build/fuzz/fuzz/*_fuzz; do
    name=${binary##*/}
    set -- "$@" "${name%_fuzz}"
  done
fi
out=build/fuzz/out
passed=0
failed=0
for name in "$@"; do
  mkdir -p "$out/$name/corpus" "$out/$name/artifacts"
  log=$out/$name/fuzz.log
  echo "fuzz $name: $seconds s"
  if "build/fuzz/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$out/$name/artifacts/" \
      "$out/$name/corpus" "fuzz/corpus/$name" >"$log" 2>&1; then
    grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|average_exec_per_sec)' "$log"
    passed=$((passed + 1))
  else
    tail -n 60 "$log"
    echo "fuzz $name found a fault: the input is in $out/$name/artifacts/, the log is $log"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
