#!/usr/bin/env bash
# Opens TWNalo on the X display (under a window manager: run it through
# scripts/with_window_manager.sh), moves it, closes it as a user would, opens
# it again and closes it again; then prints the settings file that both runs
# used. Fails when the window does not open alone (a message box beside it),
# does not close, or does not come back at its place.
#
#   window_check.sh TWNALO SETTINGS_FILE
set -euo pipefail
program=$1
settings=$2
title='^Tarnwick/Holiday Ver\.1\.0$'

fail() { echo "window_check: $*" >&2; exit 1; }

# open: starts the program and waits for its one window; sets pid and window.
open() {
  QT_QPA_PLATFORM=xcb "$program" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "$title" | head -1) ||
    fail "no window titled Tarnwick/Holiday Ver.1.0"
  # Let the window manager finish framing and placing it.
  timeout 30 bash -c "until xprop -id $window _NET_FRAME_EXTENTS | grep -q '='; do sleep 0.1; done" ||
    fail "the window manager did not frame the window"
  local count
  count=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)
  [[ $count -eq 1 ]] || fail "$count windows open, not one (a message box?)"
}

# close: asks the window manager to close the window and waits for the end.
close() {
  wmctrl -i -c "$window"
  local status=0
  timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after its window was closed"
  wait "$pid" || status=$?
  [[ $status -eq 0 ]] || fail "the program ended with status $status"
}

bounds() { sed -n 's/^\(Left\|Top\|Width\|Height\)=//p' "$settings" | tr -d '\r' | paste -sd' '; }

position() { xdotool getwindowgeometry "$window" | sed -n 's/^ *Position: \([0-9]*,[0-9]*\).*/\1/p'; }

open
placed=$(position)
wmctrl -i -r "$window" -e 0,150,100,-1,-1
timeout 30 bash -c "while [[ \"\$(xdotool getwindowgeometry $window | grep Position)\" == *' $placed '* ]]; do sleep 0.1; done" ||
  fail "the window did not move from $placed"
moved=$(position)
close
[[ -f "$settings" ]] || fail "no settings file $settings"
first=$(bounds)

open
[[ $(position) == "$moved" ]] || fail "reopened at $(position), not at $moved where it was closed"
close
second=$(bounds)
[[ "$first" == "$second" ]] || fail "reopened at $second, not at $first (Left Top Width Height)"
echo "window: opened, moved, closed, reopened at its place; $settings holds Left Top Width Height = $second"
