#!/usr/bin/env bash
# package_test.sh <prefix> <windows build dir> <win32_window_tool.exe>
# The packages of make windows-package in a wine prefix, on the X display of
# xvfb-run: the zip holds its files; the installer, run silently in each of
# its modes (/AllUsers: Program Files, the common Start menu, HKLM;
# /CurrentUser: %LOCALAPPDATA%\Programs, the user's Start menu, HKCU),
# installs with a Start menu entry in the user's language and a full entry
# in the programs list; the installed nalo.exe lists a year; the window
# installed for every user opens and closes with its settings in
# %APPDATA%\twnalo; the silent uninstall leaves nothing of ours and every
# file of the user's. Run with its pages, as a user runs it, no page shows
# NSIS's branding line, the last offers to start TWNalo (ticked), and
# finishing starts it.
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
expected="twnalo-1.0-win64/ twnalo-1.0-win64/LICENSE.txt twnalo-1.0-win64/Nalo_ja.csv twnalo-1.0-win64/README.txt twnalo-1.0-win64/TWNalo.exe twnalo-1.0-win64/nalo.exe twnalo-1.0-win64/sdk/ twnalo-1.0-win64/sdk/Nalo_ja.csv twnalo-1.0-win64/sdk/twnalo.def twnalo-1.0-win64/sdk/twnalo.dll twnalo-1.0-win64/sdk/twnalo.h twnalo-1.0-win64/sdk/twnalo.lib "
[[ $listing == "$expected" ]] || fail "the zip holds: $listing"

open_prefix "$prefix"
trap close_prefix EXIT
drive_c=$WINEPREFIX/drive_c
# Wine names the user's profile after the user of this machine.
user_home=$drive_c/users/$(id -un)
[[ -d $user_home/AppData/Roaming ]] || fail "no user profile in $WINEPREFIX"
roaming=$user_home/AppData/Roaming
key_path='Software\Microsoft\Windows\CurrentVersion\Uninstall\TWNalo'

# Where each mode puts the program, the Start menu entry and the entry of
# the programs list.
mode_folder() {
  case $1 in
  AllUsers) echo "$drive_c/Program Files/TWNalo" ;;
  CurrentUser) echo "$user_home/AppData/Local/Programs/TWNalo" ;;
  esac
}
mode_menu_entry() {
  case $1 in
  AllUsers) echo "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/TWNalo.lnk" ;;
  CurrentUser) echo "$roaming/Microsoft/Windows/Start Menu/Programs/TWNalo.lnk" ;;
  esac
}
mode_key() {
  case $1 in
  AllUsers) echo "HKLM\\$key_path" ;;
  CurrentUser) echo "HKCU\\$key_path" ;;
  esac
}
other_mode() { [[ $1 == AllUsers ]] && echo CurrentUser || echo AllUsers; }

# What an earlier run that failed may have left.
for mode in AllUsers CurrentUser; do
  chmod -R u+w "$(mode_folder $mode)" 2>/dev/null || true
  rm -rf "$(mode_folder $mode)" "$(mode_menu_entry $mode)"
  run_wine reg.exe delete "$(mode_key $mode)" /f >/dev/null 2>&1 || true
done
rm -rf "$roaming/twnalo"

# The user's own files, which no uninstall may touch; gone at the end, as
# the window's tests share the prefix and would read the rule file.
trap 'rm -rf "$roaming/twnalo"; close_prefix' EXIT
mkdir -p "$roaming/twnalo"
printf '会社創立記念日,6,d1,2025,\r\n' | iconv -f UTF-8 -t CP932 >"$roaming/twnalo/Nalo_ja.csv"
printf '[Window]\r\nLeft=10\r\n' >"$roaming/twnalo/TWNalo.ini"
user_files=$(cd "$roaming/twnalo" && md5sum Nalo_ja.csv TWNalo.ini)

# The shortcut's description, in UTF-16 as a .lnk holds it: the prefix's
# user interface is Japanese, so the installer's texts are.
description=$(printf '日本の祝日を一覧表示します' | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 | tr -d ' \n')

install_and_check() {
  local mode=$1 program menu_entry key value
  program=$(mode_folder "$mode") menu_entry=$(mode_menu_entry "$mode") key=$(mode_key "$mode")
  run_wine "$setup" /S "/$mode"
  for file in TWNalo.exe nalo.exe Nalo_ja.csv README.txt LICENSE.txt Uninstall.exe sdk/twnalo.dll sdk/twnalo.lib \
    sdk/twnalo.def sdk/twnalo.h sdk/Nalo_ja.csv; do
    [[ -f $program/$file ]] || fail "$mode: not installed: $file"
  done
  [[ -f $menu_entry ]] || fail "$mode: no Start menu entry"
  od -An -tx1 "$menu_entry" | tr -d ' \n' | grep -q "$description" ||
    fail "$mode: the Start menu entry's description is not the Japanese one"
  local entry
  entry=$(run_wine reg.exe query "$key" | tr -d '\r')
  for value in DisplayName Publisher DisplayVersion DisplayIcon EstimatedSize UninstallString \
    QuietUninstallString InstallLocation; do
    grep -q "^ *$value " <<<"$entry" || fail "$mode: the programs list's entry lacks $value: $entry"
  done
  grep -q '^ *DisplayVersion  *REG_SZ  *1\.0$' <<<"$entry" || fail "$mode: DisplayVersion: $entry"
  grep -q '^ *QuietUninstallString  *REG_SZ  *"[^"]*\\Uninstall\.exe" /S$' <<<"$entry" ||
    fail "$mode: QuietUninstallString: $entry"
  # The size in KiB of what was installed, within a tenth of what is there.
  local size actual
  size=$(sed -n 's/^ *EstimatedSize  *REG_DWORD  *0x\([0-9a-f]*\)$/\1/p' <<<"$entry")
  [[ -n $size ]] || fail "$mode: EstimatedSize: $entry"
  size=$((16#$size))
  actual=$(du -sk "$program" | cut -f1)
  ((size > 0 && size * 10 >= actual * 9 && size * 10 <= actual * 11)) ||
    fail "$mode: EstimatedSize $size KiB for $actual KiB installed"
  if run_wine reg.exe query "$(mode_key "$(other_mode "$mode")")" >/dev/null 2>&1; then
    fail "$mode: an entry in the other mode's programs list"
  fi
  # The shipped rules, and the user's own copy in %APPDATA%\twnalo before them.
  local first
  first=$(run_wine "$program/nalo.exe" --file "$(windows_path "$program")\Nalo_ja.csv" 2026 | head -1)
  [[ $first == $'2026/01/01(木)\t元日' ]] || fail "$mode: the installed nalo.exe lists: $first"
  first=$(run_wine "$program/nalo.exe" 2026 | head -1)
  [[ $first == $'2026/06/01(月)\t会社創立記念日' ]] || fail "$mode: nalo.exe read no user's copy: $first"
}

# uninstall_and_check MODE [FILE]: FILE, the user's, is all that stays in
# the program's folder.
uninstall_and_check() {
  local mode=$1 kept=${2:-} program menu_entry
  program=$(mode_folder "$mode") menu_entry=$(mode_menu_entry "$mode")
  run_wine "$program/Uninstall.exe" /S
  # The uninstaller runs from a copy of itself, which ends after the first.
  for _ in $(seq 60); do
    [[ -e $program/Uninstall.exe || -e $program/TWNalo.exe ]] || break
    sleep 0.5
  done
  if [[ -n $kept ]]; then
    [[ $(ls -A "$program") == "$kept" ]] || fail "$mode: left in $program: $(ls -A "$program")"
    rm -rf "$program"
  fi
  [[ ! -e $program ]] || fail "$mode: left in $program: $(ls -A "$program")"
  [[ ! -e $menu_entry ]] || fail "$mode: the Start menu entry is left"
  if run_wine reg.exe query "$(mode_key "$mode")" >/dev/null 2>&1; then
    fail "$mode: still in the programs list"
  fi
  [[ $(cd "$roaming/twnalo" && md5sum Nalo_ja.csv TWNalo.ini 2>&1) == "$user_files" ]] ||
    fail "$mode: the user's own files in %APPDATA%\\twnalo were touched"
}

install_and_check AllUsers
program=$(mode_folder AllUsers)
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
grep -q '^Height=' "$roaming/twnalo/TWNalo.ini" ||
  fail "settings without the bounds: $(cat "$roaming/twnalo/TWNalo.ini")"
if [[ -f $program/TWNalo.ini ]]; then
  [[ ! -s $program/TWNalo.ini ]] || fail "the settings went to Program Files"
  rm -f "$program/TWNalo.ini"
fi
# The window's save is the user's too: what the uninstall must leave.
user_files=$(cd "$roaming/twnalo" && md5sum Nalo_ja.csv TWNalo.ini)
uninstall_and_check AllUsers

# Both installs at once: each uninstaller removes its own. Installed for
# one user, the folder is the user's, so the window keeps its settings
# beside itself there, and they stay.
install_and_check CurrentUser
run_wine "$setup" /S /AllUsers
printf '[Window]\r\nLeft=10\r\n' >"$(mode_folder CurrentUser)/TWNalo.ini"
uninstall_and_check CurrentUser TWNalo.ini
[[ -f $(mode_folder AllUsers)/TWNalo.exe ]] || fail "removing the install for one user removed the one for every user"
uninstall_and_check AllUsers

# With its pages: the tool presses each page's default button and prints
# its texts, a page a block, then closes the window that finishing started.
pages=$(run_wine "$tool" walk-installer "$(windows_path "$build")\twnalo-1.0-setup.exe" /CurrentUser) ||
  fail "the installer with its pages: $pages"
pages=${pages//$'\r'/}
! grep -qi 'nullsoft' <<<"$pages" || fail "a page shows NSIS's branding: $pages"
last_page=$(awk '/^page /{block=""; next} /^started /{exit} {block=block $0 "\n"} END{printf "%s", block}' <<<"$pages")
grep -qx '完了(&F)' <<<"$last_page" || fail "the last page is no finish page: $last_page"
grep -qx '\[x\] TWNalo 1.0 を実行(&R)' <<<"$last_page" || fail "the finish page offers no start of TWNalo, ticked: $last_page"
[[ $(tail -1 <<<"$pages") == "started Tarnwick/Holiday Ver.1.0" ]] || fail "finishing started no TWNalo: $pages"
[[ -f $(mode_folder CurrentUser)/TWNalo.exe ]] || fail "the installer with its pages installed nothing"
# The started window kept its settings beside itself, in the user's folder.
uninstall_and_check CurrentUser TWNalo.ini
echo "package_test: zip; install for every user and for one, silent, with their entries; nalo.exe; window; settings in %APPDATA%; uninstall of each; the pages to the finish page, which starts TWNalo: all as expected"
