#!/usr/bin/env bash
# package_test.sh <prefix> <windows build dir> <win32_window_tool.exe>
# The packages of make windows-package in a wine prefix, on the X display of
# xvfb-run: the zip holds its files; the installer, run silently, installs
# into Program Files with a Start menu entry and an entry in the programs
# list; the installed nalo.exe lists a year; the installed window opens and
# closes with its settings in %APPDATA%\twnalo; the silent uninstall leaves
# no file of ours.
set -euo pipefail
prefix=$1 build=$2 tool=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/win32/wine_prefix.sh
source "$here/wine_prefix.sh"

fail() {
  echo "package_test: $*" >&2
  exit 1
}

zip=$build/twnalo-1.0-win64.zip
setup=$build/twnalo-1.0-setup.exe
[[ -f $zip && -f $setup ]] || fail "no packages in $build: make windows-package first"
listing=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
expected="twnalo-1.0-win64/ twnalo-1.0-win64/LICENSE.txt twnalo-1.0-win64/Nalo_ja.csv twnalo-1.0-win64/README.txt twnalo-1.0-win64/TWNalo.exe twnalo-1.0-win64/nalo.exe "
[[ $listing == "$expected" ]] || fail "the zip holds: $listing"

open_prefix "$prefix"
trap close_prefix EXIT
program="$WINEPREFIX/drive_c/Program Files/TWNalo"
menu_entry="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/TWNalo.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TWNalo'
# What an earlier run that failed may have left.
chmod -R u+w "$program" 2>/dev/null || true
rm -rf "$program" "$menu_entry"
for user_folder in "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/twnalo; do
  rm -rf "$user_folder"
done

run_wine "$setup" /S
for file in TWNalo.exe nalo.exe Nalo_ja.csv README.txt LICENSE.txt Uninstall.exe; do
  [[ -f $program/$file ]] || fail "not installed: $file"
done
[[ -f $menu_entry ]] || fail "no Start menu entry"
run_wine reg.exe query "$key" /v UninstallString | grep -q 'Uninstall.exe' || fail "not in the programs list"

first=$(run_wine "$program/nalo.exe" 2026 | head -1)
[[ $first == $'2026/01/01(木)\t元日' ]] || fail "the installed nalo.exe lists: $first"

# Program Files, which a user cannot write on Windows. Wine lets its user
# write it, so the folder loses its write bits; root writes it all the same,
# and for root a settings file without write bits (which wine gives the
# read-only attribute) stands for one the user cannot write.
chmod 0555 "$program"
if [[ $(id -u) == 0 ]]; then
  chmod u+w "$program"
  : >"$program/TWNalo.ini"
  chmod 0444 "$program/TWNalo.ini"
  chmod 0555 "$program"
fi
run_wine "$tool" close-window 'C:\Program Files\TWNalo\TWNalo.exe' || fail "the installed window did not open and close"
chmod u+w "$program"
settings=("$WINEPREFIX"/drive_c/users/*/AppData/Roaming/twnalo/TWNalo.ini)
[[ -f ${settings[0]} ]] || fail "no settings in %APPDATA%\\twnalo"
grep -q '^Height=' "${settings[0]}" || fail "settings without the bounds: $(cat "${settings[0]}")"
if [[ -f $program/TWNalo.ini ]]; then
  [[ ! -s $program/TWNalo.ini ]] || fail "the settings went to Program Files"
  rm -f "$program/TWNalo.ini"
fi

run_wine "$program/Uninstall.exe" /S
# The uninstaller runs from a copy of itself, which ends after the first.
for _ in $(seq 60); do
  [[ -e $program ]] || break
  sleep 0.5
done
[[ ! -e $program ]] || fail "left in Program Files: $(ls -A "$program")"
[[ ! -e $menu_entry ]] || fail "the Start menu entry is left"
if run_wine reg.exe query "$key" >/dev/null 2>&1; then
  fail "still in the programs list"
fi
echo "package_test: zip, install, nalo.exe, window, settings in %APPDATA%, uninstall: all as expected"
