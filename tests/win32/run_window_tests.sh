#!/usr/bin/env bash
# run_window_tests.sh <prefix> <win32_window_test.exe> <source dir> <work dir>
# Runs the Windows window's tests under wine on the X display of xvfb-run,
# in a wine prefix of their own: the Japanese locale (the weekday names),
# the Japanese UI fonts mapped to IPA Gothic, and the display's scale at 96
# dots per inch, then at 192 for the layout's test. The settings fallback
# runs in a process of its own, with a program folder that wine cannot write.
set -euo pipefail
prefix=$1 test_exe=$2 source=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/win32/wine_prefix.sh
source "$here/wine_prefix.sh"
export TWNALO_SOURCE_DIR=$source
open_prefix "$prefix"
trap close_prefix EXIT

status=0
run_wine "$test_exe" --gtest_filter=-UserSettingsTest.* || status=1

# The program folder of an install, which the user cannot write, with a
# settings file that cannot be written either (root writes any folder, but
# wine gives a file without write bits the read-only attribute), which the
# window reads until its first save in the user's folder.
program=$work/program
mkdir -p "$program"
chmod -R u+w "$program"
rm -rf "${program:?}"/*
cp "$source/data/Nalo_ja.csv" "$program/"
printf '[Window]\r\nLeft=140\r\nTop=90\r\nWidth=320\r\nHeight=420\r\n' >"$program/TWNalo.ini"
chmod 0444 "$program/TWNalo.ini"
chmod 0555 "$program"
TWNALO_READONLY_PROGRAM=$(windows_path "$program") run_wine "$test_exe" --gtest_filter=UserSettingsTest.* || status=1
chmod 0755 "$program"

set_dpi 192
TWNALO_TEST_DPI=192 run_wine "$test_exe" --gtest_filter=*AtTheMonitorsScale* || status=1
set_dpi 96
exit $status
