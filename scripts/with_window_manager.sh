#!/usr/bin/env bash
# Runs a command on the current X display (Xvfb, say) under openbox, so that
# windows get a real frame and title bar, then ends openbox.
#   xvfb-run -a scripts/with_window_manager.sh COMMAND [ARG...]
set -uo pipefail
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# Ready once it names itself the window manager on the root window; a busy
# machine may take a while.
ready=0
for _ in $(seq 600); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
    ready=1
    break
  fi
  sleep 0.1
done
if [[ $ready -eq 0 ]]; then
  echo "with_window_manager.sh: openbox did not start" >&2
  kill "$wm" 2>/dev/null
  exit 1
fi
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $status
