#!/usr/bin/env bash
# Builds the Debian packages and checks them as a user would get them:
# twnalo (the programs), libtwnalo1 (the C library and its rules),
# libtwnalo-dev (its header, link, twnalo.pc and manual page) and
# python3-twnalo (the Python module over the library). Each one's
# name, computed dependencies (every one a package of Debian's archive, or
# one of these at the same version: each installs on a fresh machine) and
# lintian's verdict; unpacked into a scratch root (dpkg-deb -x), each one's
# file list, its nalo on a year, the manual's example built against the
# unpacked library with pkg-config and run, the Python module imported by
# Debian's python3 over the unpacked library, its window on the offscreen
# platform, and its window under Xvfb and openbox, opened, moved, closed and
# opened again at its place with the settings in the user's own folder, as a
# system-wide install keeps them.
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

# --- the packages ---------------------------------------------------------
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 4 ]] || fail "not four packages: ${debs[*]}"
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
declare -A deb_of
for deb in "${debs[@]}"; do
  name=$(dpkg-deb -f "$deb" Package)
  version=$(dpkg-deb -f "$deb" Version)
  # The Python module is the same for every architecture.
  [[ $name == python3-twnalo ]] && expected_arch=all || expected_arch=$arch
  [[ $(basename "$deb") == "${name}_${version}_${expected_arch}.deb" ]] || fail "package file name $(basename "$deb")"
  deb_of[$name]=$deb
done
for name in twnalo libtwnalo1 libtwnalo-dev python3-twnalo; do
  [[ -n "${deb_of[$name]:-}" ]] || fail "no package $name among ${!deb_of[*]}"
done
depends_on() { dpkg-deb -f "${deb_of[$1]}" Depends; }
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
  [[ "$(depends_on twnalo)" == *"$library "* ]] || fail "twnalo's Depends lacks $library: $(depends_on twnalo)"
done
for library in libc6 libstdc++6; do
  [[ "$(depends_on libtwnalo1)" == *"$library "* ]] || fail "libtwnalo1's Depends lacks $library"
done
[[ "$(depends_on libtwnalo-dev)" == "libtwnalo1 (= $version)" ]] ||
  fail "libtwnalo-dev's Depends: $(depends_on libtwnalo-dev)"
[[ "$(depends_on python3-twnalo)" == "libtwnalo1 (>= $version), python3-numpy, python3:any" ]] ||
  fail "python3-twnalo's Depends: $(depends_on python3-twnalo)"
[[ "$(dpkg-deb -f "${deb_of[python3-twnalo]}" Recommends)" == "python3-pandas, python3-dask, python3-distributed" &&
   $(dpkg-deb -f "${deb_of[python3-twnalo]}" Section) == python ]] || fail "python3-twnalo's Recommends or Section"
[[ $(dpkg-deb -f "${deb_of[libtwnalo1]}" Section) == libs && $(dpkg-deb -f "${deb_of[libtwnalo-dev]}" Section) == libdevel ]] ||
  fail "the library's packages' sections"
# What they depend on, each alternative of each: ours, or in Debian's archive.
for name in "${!deb_of[@]}"; do
  for dependency in $(depends_on "$name" | tr ',|' '\n\n' | awk '{print $1}'); do
    dependency=${dependency%:any}  # python3:any, any architecture's python3
    [[ -n "${deb_of[$dependency]:-}" ]] || apt-cache show "$dependency" >/dev/null 2>&1 ||
      fail "$name depends on $dependency, which no archive has"
  done
done
# The library's shlibs and its ldconfig trigger, in place of maintainer scripts.
dpkg-deb --ctrl-tarfile "${deb_of[libtwnalo1]}" | tar -xO ./shlibs | grep -qx "libtwnalo 1 libtwnalo1 (>= $version)" ||
  fail "libtwnalo1's shlibs"
dpkg-deb --ctrl-tarfile "${deb_of[libtwnalo1]}" | tar -xO ./triggers | grep -qx "activate-noawait ldconfig" ||
  fail "libtwnalo1's ldconfig trigger"
for name in "${!deb_of[@]}"; do
  lintian --fail-on error,warning "${deb_of[$name]}" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian reports an error or a warning on $name"; }
  echo "package: $(basename "${deb_of[$name]}"), Depends: $(depends_on "$name")"
done
# Qt's dialogs (the save dialog) in the user's language.
[[ ", $(depends_on twnalo)," == *", qt6-translations-l10n,"* ]] ||
  fail "twnalo's Depends lacks qt6-translations-l10n: $(depends_on twnalo)"

# --- their files ------------------------------------------------------------
root=$work/root
for deb in "${debs[@]}"; do
  dpkg-deb -x "$deb" "$root"
done
declare -A expected
expected[twnalo]="usr/bin/TWNalo usr/bin/nalo
  usr/lib/twnalo/TWNalo usr/lib/twnalo/nalo usr/lib/twnalo/Nalo_ja.csv
  usr/share/applications/$id.desktop
  usr/share/metainfo/$id.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$id.svg
  usr/share/man/man1/nalo.1.gz usr/share/man/man1/TWNalo.1.gz
  usr/share/bash-completion/completions/nalo"
for size in "${sizes[@]}"; do
  expected[twnalo]+=" usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
expected[libtwnalo1]="usr/lib/$multiarch/libtwnalo.so.1 usr/lib/$multiarch/libtwnalo.so.1.0.0
  usr/share/twnalo/Nalo_ja.csv"
expected[libtwnalo-dev]="usr/include/twnalo.h usr/lib/$multiarch/libtwnalo.so
  usr/lib/$multiarch/pkgconfig/twnalo.pc usr/share/man/man3/twnalo.3.gz"
expected[python3-twnalo]=""
for module in __init__ _annotate _dates _library calendar dask; do
  expected[python3-twnalo]+=" usr/lib/python3/dist-packages/twnalo/$module.py"
done
files=0
for name in "${!deb_of[@]}"; do
  expected[$name]+=" usr/share/doc/$name/copyright usr/share/doc/$name/changelog.gz"
  for file in ${expected[$name]}; do
    [[ -f "$root/$file" ]] || fail "$name lacks /$file"
    files=$((files + 1))
  done
  # Nothing else: every file of the package is one of its own.
  unexpected=$(dpkg-deb -c "${deb_of[$name]}" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort |
    comm -23 - <(printf '%s\n' ${expected[$name]} | sort))
  [[ -z "$unexpected" ]] || fail "files nobody asked for in $name: $unexpected"
done
for program in TWNalo nalo; do
  [[ $(readlink "$root/usr/bin/$program") == "../lib/twnalo/$program" ]] || fail "/usr/bin/$program is no link"
done
for copy in usr/lib/twnalo/Nalo_ja.csv usr/share/twnalo/Nalo_ja.csv; do
  cmp -s "$root/$copy" "$source/data/Nalo_ja.csv" || fail "/$copy differs from data/"
done
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
grep -qx 'Exec="/usr/lib/twnalo/TWNalo"' "$root/usr/share/applications/$id.desktop" || fail "desktop entry's Exec"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "desktop entry's Icon"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" ||
  { cat "$work/appstream.log"; fail "appstreamcli validate"; }
echo "files: all $files in place, no other"

# --- the library from the scratch root ----------------------------------------
# The manual's example built as on a machine with libtwnalo-dev, pkg-config
# looking into the scratch root; run, it finds the rules the package ships
# from the library's own place.
page=$source/docs/man/twnalo.3
bash "$source/tests/library/man_example.sh" source "$page" > "$work/example.c"
bash "$source/tests/library/man_example.sh" output "$page" > "$work/expected.txt"
flags=$(PKG_CONFIG_SYSROOT_DIR=$root PKG_CONFIG_LIBDIR=$root/usr/lib/$multiarch/pkgconfig pkg-config --cflags --libs twnalo)
# shellcheck disable=SC2086  # the flags are words
cc "$work/example.c" $flags -o "$work/example" || fail "the manual's example does not build against the package"
LD_LIBRARY_PATH=$root/usr/lib/$multiarch "$work/example" > "$work/printed.txt" || fail "the manual's example fails"
diff -u "$work/expected.txt" "$work/printed.txt" || fail "the manual's example prints otherwise than the page says"
echo "libtwnalo-dev: the manual's example builds with pkg-config and prints what the page says"

# --- the Python module from the scratch root ----------------------------------
# Debian's python3 looks into /usr/lib/python3/dist-packages, and the
# system's loader into the multiarch folder (libtwnalo1's ldconfig): an
# installed module needs no path set. Unpacked, the two are pointed at the
# scratch root's, the build's own library and module kept out of reach.
/usr/bin/python3 -c 'import sys; sys.exit("/usr/lib/python3/dist-packages" not in sys.path)' ||
  fail "python3 does not look into /usr/lib/python3/dist-packages"
for script in postinst prerm; do
  dpkg-deb --ctrl-tarfile "${deb_of[python3-twnalo]}" | tar -xO "./$script" | sh -n || fail "python3-twnalo's $script"
done
(cd "$work" && env -u TWNALO_LIBRARY PYTHONPATH="$root/usr/lib/python3/dist-packages" PYTHONDONTWRITEBYTECODE=1 \
  LD_LIBRARY_PATH="$root/usr/lib/$multiarch" /usr/bin/python3 - "$root" <<'PY'
import sys
import twnalo
root = sys.argv[1]
assert twnalo.__file__.startswith(root + "/usr/lib/python3/dist-packages/twnalo/"), twnalo.__file__
cal = twnalo.Calendar()
first = cal.holidays(2026)[0]
assert first.file == root + "/usr/share/twnalo/Nalo_ja.csv", first
assert (first.name, cal.get("2026-05-06"), cal.workday("2026-05-02", 1).isoformat()) == \
    ("元日", "振替休日", "2026-05-08")
PY
) || fail "the Python module from the package"
echo "python3-twnalo: import twnalo over the package's library and rules"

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
