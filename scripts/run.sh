#!/usr/bin/env bash
# Starts the window program from the build tree; without a display, says what else there is.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/default/src/app/TWNalo
if [[ ! -x "$bin" ]]; then
  echo "The window program is not built (it needs Qt 6 and TWNALO_WITH_WINDOW=ON); the command-line tool is: build/default/src/cli/nalo" >&2
  exit 1
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display to open the window on: try 'xvfb-run make run', or the command-line tool build/default/src/cli/nalo" >&2
  exit 1
fi
exec "$bin"
