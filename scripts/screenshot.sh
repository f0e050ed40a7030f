#!/usr/bin/env bash
# Renders the window under Xvfb and openbox into docs/screenshot.png, for the
# README and the AppStream metainfo: the window as a desktop shows it, with
# its title bar and frame. At another scale than 1 the picture is
# docs/screenshot-scale<scale>.png, the window drawn that much larger.
#   scripts/screenshot.sh [year] [scale]     (default: the year 2025, scale 1)
set -euo pipefail
cd "$(dirname "$0")/.."
year=${1:-2025}
scale=${2:-1}
if [[ ! "$scale" =~ ^[0-9]+(\.[0-9]+)?$ ]]; then
  echo "scale: a number such as 1.5 or 2, not $scale" >&2
  exit 2
fi
out=docs/screenshot.png
screen=800x600
if [[ "$scale" != 1 ]]; then
  out=docs/screenshot-scale$scale.png
  screen=1600x1200
fi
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
report=$(QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" xvfb-run -a -s "-screen 0 ${screen}x24" \
  scripts/with_window_manager.sh "$build/tools/screenshot/twnalo_screenshot" data/Nalo_ja.csv "$out" "$year")
echo "$report"
if [[ "$report" == *"scroll bar shown"* ]]; then
  echo "The list shows a horizontal scroll bar at the window's own size" >&2
  exit 1
fi
echo "Wrote $out"
