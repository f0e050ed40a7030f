#!/usr/bin/env bash
# Runs a command on the current X display (Xvfb, say) under openbox, so that
# windows get a real frame and title bar, then ends openbox.
#   xvfb-run -a scripts/with_window_manager.sh COMMAND [ARG...]
# Exits 75 (EX_TEMPFAIL) when openbox cannot be started, so that a caller can
# tell a busy machine from a failing COMMAND and try again.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
wm=
ready=0
# openbox now and then ends at once on a loaded machine; start it again then.
for attempt in 1 2 3; do
  openbox --sm-disable >"$log" 2>&1 &
  wm=$!
  # Ready once it names itself the window manager on the root window; a busy
  # machine may take a while.
  for _ in $(seq 300); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
      ready=1
      break 2
    fi
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  kill "$wm" 2>/dev/null
  wait "$wm" 2>/dev/null
  echo "with_window_manager.sh: openbox did not start (attempt $attempt)" >&2
  sed 's/^/  openbox: /' "$log" >&2
done
if [[ $ready -eq 0 ]]; then
  exit 75
fi
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $status
