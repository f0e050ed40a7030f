#!/usr/bin/env bash
# Valgrind's memcheck over nalo listing every year the window offers (in each
# output format, and through its error paths) and over the window's tests on
# the offscreen platform. Any invalid access, use of an uninitialised value
# or leak fails the run; no error is suppressed.
#
#   scripts/valgrind.sh [BUILD_DIR]    default: build/default (RelWithDebInfo)
#
# The logs stay in BUILD_DIR/valgrind/.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
logs=$build/valgrind
nalo=$build/src/cli/nalo
rm -rf "$logs"
mkdir -p "$logs"

if [[ ! -x "$nalo" ]]; then
  echo "valgrind.sh: $nalo is missing; build first (make build)" >&2
  exit 1
fi

export LC_ALL=ja_JP.UTF-8
export QT_QPA_PLATFORM=offscreen
export TWNALO_SOURCE_DIR=$PWD

memcheck=(valgrind --tool=memcheck --error-exitcode=1 --leak-check=full --track-origins=yes --num-callers=40)

# Rule files for the error paths: a malformed line, and a day that does not
# exist (the listing of that year ends there with the error report).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'NewYear,1,d1,1948,\r\nno years here,1,d2\r\nMarine,7,w3d2,2003,\r\n' >"$work/bad_line.csv"
printf 'NewYear,1,d1,1948,\r\nFeb30,2,d30,1948,\r\nMarine,7,w3d2,2003,\r\n' >"$work/no_such_day.csv"

failed=0
printf '%-26s %-6s %-52s %-20s %s\n' "run" "exit" "ERROR SUMMARY" "definitely lost" "indirectly lost"

# run NAME EXPECTED_EXIT COMMAND...: the program must end with its own
# expected status (nalo reports a bad rule file with 2, as grep its errors) and memcheck must
# count no error.
run() {
  local name=$1 expected=$2
  shift 2
  local log=$logs/$name.log status=0
  "${memcheck[@]}" --log-file="$log" "$@" >"$logs/$name.out" 2>"$logs/$name.err" || status=$?
  local errors definite indirect
  errors=$(sed -n 's/^==[0-9]*== ERROR SUMMARY: //p' "$log" | tail -1)
  definite=$(sed -n 's/^==[0-9]*== *definitely lost: //p' "$log" | tail -1)
  indirect=$(sed -n 's/^==[0-9]*== *indirectly lost: //p' "$log" | tail -1)
  if grep -q "All heap blocks were freed" "$log"; then
    definite="0 bytes in 0 blocks"
    indirect="0 bytes in 0 blocks"
  fi
  printf '%-26s %-6s %-52s %-20s %s\n' "$name" "$status" "${errors:-?}" "${definite:-?}" "${indirect:-?}"
  if [[ $status -ne $expected || "$errors" != "0 errors from 0 contexts"* ]]; then
    echo "  FAILED (expected exit $expected): see $log" >&2
    failed=1
  fi
}

run nalo-all-years 0 "$nalo" --from 1900 --to 2099
for format in csv json ics; do
  run "nalo-all-years-$format" 0 "$nalo" --format "$format" --from 1900 --to 2099
done
run nalo-check 0 "$nalo" check
run nalo-dates 0 "$nalo" --date 2025-05-05 --date 2025-01-01
run nalo-bad-line 2 "$nalo" --file "$work/bad_line.csv" --from 2002 --to 2003
run nalo-no-such-day 2 "$nalo" --file "$work/no_such_day.csv" --from 2003 --to 2004
run nalo-missing-file 2 "$nalo" --file "$work/absent.csv" 2025

# The window: every test of the main window and of the year arrows. Death
# tests are left out: their forked child ends on purpose without cleaning up.
if [[ -x "$build/tests/app/main_form_test" ]]; then
  run window-main-form 0 "$build/tests/app/main_form_test" --gtest_filter=-*DeathTest*
  run window-up-down 0 "$build/tests/app/up_down_test" --gtest_filter=-*DeathTest*
else
  echo "(no window tests in $build: built without the window)"
fi

if [[ $failed -ne 0 ]]; then
  echo "valgrind: FAILED" >&2
  exit 1
fi
echo "valgrind: no errors, no leaks"
