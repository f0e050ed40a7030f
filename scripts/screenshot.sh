#!/usr/bin/env bash
# Renders the window under Xvfb and openbox into docs/screenshot.png, for the
# README and the AppStream metainfo: the window as a desktop shows it, with
# its title bar and frame.
#   scripts/screenshot.sh [year]     (default: the year 2025)
set -euo pipefail
cd "$(dirname "$0")/.."
year=${1:-2025}
# BUILD_DIR: an already configured build tree to use instead of the preset's.
build=${BUILD_DIR:-build/default}
if [[ -z "${BUILD_DIR:-}" ]]; then
  cmake --preset default >/dev/null
fi
cmake --build "$build" --target twnalo_screenshot -j 2
mkdir -p docs
# The dates' weekdays as a Japanese user sees them (scripts/setup.sh makes the locale).
if locale -a 2>/dev/null | grep -qiE '^ja_JP\.utf-?8$'; then
  export LC_ALL=ja_JP.UTF-8
fi
# -a: a free display number; the screen's depth 24 keeps the colours true.
report=$(QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 800x600x24" scripts/with_window_manager.sh \
  "$build/tools/screenshot/twnalo_screenshot" data/Nalo_ja.csv docs/screenshot.png "$year")
echo "$report"
if [[ "$report" == *"scroll bar shown"* ]]; then
  echo "The list shows a horizontal scroll bar at the window's own size" >&2
  exit 1
fi
echo "Wrote docs/screenshot.png"
