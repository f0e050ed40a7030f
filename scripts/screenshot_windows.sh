#!/usr/bin/env bash
# Renders the Windows window (TWNalo.exe's, under wine on Xvfb with the
# Japanese fonts of the window tests' prefix) into
# docs/screenshot-windows.png, for the README.
#   scripts/screenshot_windows.sh [year]     (default: the year 2025)
set -euo pipefail
cd "$(dirname "$0")/.."
year=${1:-2025}
build=build/windows
cmake --preset windows >/dev/null
cmake --build "$build" --target win32_window_tool TWNalo -j 2
mkdir -p docs
bmp=$(mktemp --suffix=.bmp)
trap 'rm -f "$bmp"' EXIT
# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  source tests/win32/wine_prefix.sh
  open_prefix "$1"
  trap close_prefix EXIT
  run_wine "$2" screenshot "$(windows_path "$(dirname "$3")")\\$(basename "$3")" "$4"
' _ "$PWD/$build/wine-window" "$build/tests/win32/win32_window_tool.exe" "$bmp" "$year"
python3 scripts/bmp_to_png.py "$bmp" docs/screenshot-windows.png
echo "docs/screenshot-windows.png"
