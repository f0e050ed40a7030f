#!/usr/bin/env bash
# wine.sh <prefix> <program.exe> [args...]: runs a Windows program under wine
# in the wine prefix <prefix>, quietly and with no display (console programs
# need none). CTest runs every test of the Windows build through this.
# Start the prefix's server first (scripts/wine_session.sh start): without a
# server of its own, a run's wine service processes keep its output pipe
# open after it ends.
set -euo pipefail
export WINEPREFIX="$1"
shift
export WINEDEBUG=-all DISPLAY=
# Debian's wine64 only: the /usr/bin/wine launcher would look for wine32 first.
if [[ -x /usr/lib/wine/wine64 ]]; then
  export WINELOADER=/usr/lib/wine/wine64
  exec /usr/lib/wine/wine64 "$@"
fi
exec wine "$@"
