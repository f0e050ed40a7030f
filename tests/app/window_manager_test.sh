#!/usr/bin/env bash
# The window at its own size under a real window manager (Xvfb and openbox):
# framed, with the list's two columns inside the list and its vertical scroll
# bar, so no horizontal scroll bar, for the README's year, for this year, and
# for 2019, whose list needs the vertical scroll bar, at scale 1 and 2.
#
#   window_manager_test.sh TWNALO_SCREENSHOT RULE_FILE SOURCE_DIR
set -euo pipefail
tool=$1
rules=$2
source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for run in 2025:1 "$(date +%Y):1" 2019:1 2019:2; do
  year=${run%:*} scale=${run#*:}
  # 75: the window manager did not start, which says nothing of the window:
  # a new X server gets another try.
  for _ in 1 2 3; do
    status=0
    report=$(LC_ALL=ja_JP.UTF-8 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 1600x1200x24" \
      "$source/scripts/with_window_manager.sh" "$tool" "$rules" "$work/$year.png" "$year" 2>"$work/errors") ||
      status=$?
    [[ $status -eq 75 ]] || break
    cat "$work/errors" >&2
  done
  echo "$year at scale $scale: $report"
  if [[ $status -ne 0 ]]; then
    cat "$work/errors" >&2
    echo "FAILED: the window ended with status $status" >&2
    failed=1
    continue
  fi
  # "window 280x320, list 278 wide (inside 276), columns 137 + 137, vertical scroll bar 0 wide, ..."
  if [[ ! "$report" =~ ^window\ 280x320,\ list\ ([0-9]+)\ wide\ \(inside\ ([0-9]+)\),\ columns\ ([0-9]+)\ \+\ ([0-9]+),\ vertical\ scroll\ bar\ ([0-9]+)\ wide, ]]; then
    echo "FAILED: not the window's own size of 280 by 320" >&2
    failed=1
    continue
  fi
  list=${BASH_REMATCH[1]} inside=${BASH_REMATCH[2]} first=${BASH_REMATCH[3]} second=${BASH_REMATCH[4]}
  bar=${BASH_REMATCH[5]}
  ((list < 280)) || { echo "FAILED: no frame around the window" >&2; failed=1; }
  ((first == (list - bar) / 2 - 2 && second == first)) ||
    { echo "FAILED: columns are not half the list inside its scroll bar less 2" >&2; failed=1; }
  ((first + second <= inside)) || { echo "FAILED: the columns do not fit inside the list" >&2; failed=1; }
  [[ "$report" == *"horizontal scroll bar hidden"* ]] || { echo "FAILED: a horizontal scroll bar" >&2; failed=1; }
  if [[ $year == 2019 ]]; then
    ((bar > 0)) || { echo "FAILED: 2019 needs no vertical scroll bar: the case is not tried" >&2; failed=1; }
  fi
done
exit $failed
