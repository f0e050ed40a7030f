#!/usr/bin/env bash
# wine_session.sh start|stop <prefix>: starts the wine server of a prefix,
# persistent, and makes the prefix (wineboot) if need be; or ends the server
# and every wine process of the prefix. make test-windows runs the tests in
# between, so that no test waits for wine's own start or end.
set -euo pipefail
action=$1
export WINEPREFIX=$2
export WINEDEBUG=-all DISPLAY=
case $action in
  start)
    mkdir -p "$WINEPREFIX"
    wineserver -p
    # Makes the prefix on its first run, starts wine's services on every other.
    if [[ -x /usr/lib/wine/wine64 ]]; then
      WINELOADER=/usr/lib/wine/wine64 /usr/lib/wine/wine64 wineboot.exe --init
    else
      wineboot --init
    fi
    ;;
  stop)
    wineserver -k 2>/dev/null || true
    ;;
  *)
    echo "usage: $0 start|stop <prefix>" >&2
    exit 2
    ;;
esac
