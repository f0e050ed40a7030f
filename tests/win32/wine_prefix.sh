# Sourced: a wine prefix for the window's tests and the package's, on the X
# display that xvfb-run gives. open_prefix makes it on its first use and
# starts its server; close_prefix ends it.

# Debian's wine64 only: the /usr/bin/wine launcher would look for wine32 first.
if [[ -x /usr/lib/wine/wine64 ]]; then
  export WINELOADER=/usr/lib/wine/wine64
else
  WINELOADER=$(command -v wine)
  export WINELOADER
fi
export WINEDEBUG=-all
# Japanese Windows: weekday names, code page 932.
export LC_ALL=ja_JP.UTF-8

run_wine() {
  "$WINELOADER" "$@"
}

# The Windows path of a path of this machine: wine's drive Z: is its root.
windows_path() {
  local path
  path=$(cd "$1" && pwd)
  printf 'Z:%s' "${path//\//\\}"
}

# Registry values, one REGEDIT4 import (a wine start each, so all at once).
import_registry() {
  local file=$WINEPREFIX/twnalo-settings.reg
  printf 'REGEDIT4\r\n\r\n%s\r\n' "$1" >"$file"
  run_wine regedit.exe /S "$(windows_path "$WINEPREFIX")\\twnalo-settings.reg"
}

set_dpi() {
  import_registry "$(printf '[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"LogPixels"=dword:%08x' "$1")"
}

open_prefix() {
  export WINEPREFIX=$1
  mkdir -p "$WINEPREFIX"
  wineserver -p
  run_wine wineboot.exe --init >/dev/null 2>&1
  # The UI fonts of Japanese Windows, which wine lacks, drawn with IPA Gothic;
  # the display at scale 1; windows that no window manager handles, whose
  # end wine would otherwise wait for, two seconds a window, from the
  # window manager that xvfb-run does not start.
  local fonts='[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' font
  for font in "Meiryo UI" "Yu Gothic UI" "MS UI Gothic" "MS Gothic" "MS PGothic"; do
    fonts+=$'\r\n'"\"$font\"=\"IPAPGothic\""
  done
  import_registry "$fonts"$'\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"LogPixels"=dword:00000060'\
$'\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Managed"="N"'
}

close_prefix() {
  wineserver -k 2>/dev/null || true
}
