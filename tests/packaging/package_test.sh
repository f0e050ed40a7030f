#!/usr/bin/env bash
# Builds the Debian package and checks it as a user would get it: its name,
# its computed dependencies and lintian's verdict; unpacked into a scratch
# root (dpkg-deb -x), its file list, its nalo on a year, its window on the
# offscreen platform, and its window under Xvfb and openbox, opened, moved,
# closed and opened again at its place with the settings in the user's own
# folder, as a system-wide install keeps them.
#
#   package_test.sh BUILD_DIR SOURCE_DIR APP_ID "ICON_SIZES"
set -euo pipefail
build=$1
source=$2
id=$3
read -r -a sizes <<<"$4"

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
# The user's own folders, away from the real ones.
export HOME=$work/home XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME"

# --- the package ----------------------------------------------------------
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 ]] || fail "not one package: ${debs[*]}"
deb=${debs[0]}
[[ $(basename "$deb") =~ ^twnalo_[0-9][0-9.]*_[a-z0-9]+\.deb$ ]] || fail "package name $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
  [[ "$depends" == *"$library "* ]] || fail "Depends lacks $library: $depends"
done
# Qt's dialogs (the save dialog) in the user's language.
[[ ", $depends," == *", qt6-translations-l10n,"* ]] || fail "Depends lacks qt6-translations-l10n: $depends"
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian reports an error"; }
echo "package: $(basename "$deb"), Depends: $depends"

# --- its files --------------------------------------------------------------
root=$work/root
dpkg-deb -x "$deb" "$root"
expected=(
  usr/bin/TWNalo usr/bin/nalo
  usr/lib/twnalo/TWNalo usr/lib/twnalo/nalo usr/lib/twnalo/Nalo_ja.csv
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  usr/share/man/man1/nalo.1.gz usr/share/man/man1/TWNalo.1.gz
  usr/share/bash-completion/completions/nalo
  usr/share/doc/twnalo/copyright usr/share/doc/twnalo/changelog.gz
)
for size in "${sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
  [[ -f "$root/$file" ]] || fail "the package lacks /$file"
done
# Nothing else: every file of the package is one of the above.
unexpected=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort |
  comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[[ -z "$unexpected" ]] || fail "files nobody asked for: $unexpected"
for program in TWNalo nalo; do
  [[ $(readlink "$root/usr/bin/$program") == "../lib/twnalo/$program" ]] || fail "/usr/bin/$program is no link"
done
cmp -s "$root/usr/lib/twnalo/Nalo_ja.csv" "$source/data/Nalo_ja.csv" || fail "Nalo_ja.csv differs from data/"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
grep -qx 'Exec="/usr/lib/twnalo/TWNalo"' "$root/usr/share/applications/$id.desktop" || fail "desktop entry's Exec"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "desktop entry's Icon"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" ||
  { cat "$work/appstream.log"; fail "appstreamcli validate"; }
echo "files: all ${#expected[@]} in place, no other"

# --- nalo from the scratch root ---------------------------------------------
first=$(LC_ALL=C "$root/usr/bin/nalo" 2026 | head -1)
[[ "$first" == $'2026/01/01(Thu)\t元日' ]] || fail "nalo 2026 begins with: $first"
echo "nalo 2026: $first"

# --- the window on the offscreen platform ---------------------------------
# It has no way to be closed there: it must still be running after a while,
# having said nothing but the offscreen platform's own notes.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/TWNalo" >"$work/offscreen.log" 2>&1 || status=$?
[[ $status -eq 124 ]] || { cat "$work/offscreen.log"; fail "the offscreen window ended with status $status"; }
if grep -v -e 'XDG_RUNTIME_DIR' -e 'does not support propagateSizeHints' "$work/offscreen.log" | grep -q .; then
  cat "$work/offscreen.log"
  fail "the offscreen window printed messages"
fi
echo "window (offscreen): ran until stopped, reported nothing"

# --- the window under a window manager --------------------------------------
# The program's folder read-only, as under /usr: the settings go to the
# user's folder. The bits say read-only to root as well.
chmod a-w "$root/usr/lib/twnalo"
LC_ALL=ja_JP.UTF-8 xvfb-run -a -s "-screen 0 800x600x24" \
  "$source/scripts/with_window_manager.sh" \
  "$source/tests/packaging/window_check.sh" "$root/usr/bin/TWNalo" "$XDG_CONFIG_HOME/twnalo/TWNalo.ini" \
  2> >(grep -v 'XDG_RUNTIME_DIR' >&2)
[[ ! -e "$root/usr/lib/twnalo/TWNalo.ini" ]] || fail "a settings file beside the installed program"
echo "package test: passed"
