#!/bin/bash
# The library as a user has it: installed into a scratch prefix (the
# library's and the developer's components, as libtwnalo1 and libtwnalo-dev
# hold them), twnalo.pc found by pkg-config, the manual's example built with
# `cc example.c $(pkg-config --cflags --libs twnalo)` and run, printing what
# the page says it prints, and the C test built the same way and run over
# the installed library and its shipped rules.
#
#   installed_test.sh BUILD_DIR SOURCE_DIR NALO SANITIZER_FLAGS
set -euo pipefail
build=$1 source=$2 nalo=$3 sanitizer_flags=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "installed_test: $*" >&2; exit 1; }

prefix=$scratch/prefix
for component in library dev; do
  cmake --install "$build" --prefix "$prefix" --component "$component" >/dev/null
done
pc=$(find "$prefix" -name twnalo.pc)
[ -n "$pc" ] || fail "no twnalo.pc installed"
export PKG_CONFIG_PATH=$(dirname "$pc")
[ -f "$prefix/include/twnalo.h" ] || fail "no twnalo.h in $prefix/include"
libdir=$(pkg-config --variable=libdir twnalo)
[ -e "$libdir/libtwnalo.so.1" ] && [ -L "$libdir/libtwnalo.so" ] || fail "no libtwnalo.so.1 and its link in $libdir"
version=$(awk '/^#define TWNALO_VERSION_(MAJOR|MINOR|PATCH) / {v = v (v == "" ? "" : ".") $3} END {print v}' \
  "$prefix/include/twnalo.h")
[ "$(pkg-config --modversion twnalo)" = "$version" ] || fail "twnalo.pc's version is not the header's $version"
man_page=$(find "$prefix" -name twnalo.3.gz)
[ -n "$man_page" ] || fail "no twnalo.3.gz installed"

# The page's example, and what the page says it prints.
page=$source/docs/man/twnalo.3
bash "$source/tests/library/man_example.sh" source "$page" > "$scratch/example.c"
bash "$source/tests/library/man_example.sh" output "$page" > "$scratch/expected.txt"
[ -s "$scratch/example.c" ] && [ -s "$scratch/expected.txt" ] || fail "no example found in twnalo.3"
# shellcheck disable=SC2086  # the flags are words
(cd "$scratch" && cc example.c $(pkg-config --cflags --libs twnalo) $sanitizer_flags -o example) ||
  fail "the manual's example does not build"
LD_LIBRARY_PATH=$libdir "$scratch/example" > "$scratch/printed.txt" || fail "the manual's example fails"
diff -u "$scratch/expected.txt" "$scratch/printed.txt" || fail "the manual's example prints otherwise than the page says"
echo "the manual's example builds with pkg-config and prints what the page says"

# The C test over the installed library: its rules are the installed ones.
[ -f "$prefix/share/twnalo/Nalo_ja.csv" ] || fail "no shipped rules in $prefix/share/twnalo"
# shellcheck disable=SC2086
cc -std=c99 -Wall -Wextra -pedantic -Werror "$source/tests/library/twnalo_c_test.c" $(pkg-config --cflags --libs twnalo) \
  $sanitizer_flags -o "$scratch/twnalo_c_test"
LD_LIBRARY_PATH=$libdir /usr/bin/python3 "$source/tests/library/c_api_test.py" "$scratch/twnalo_c_test" "$nalo" \
  "$source/tests/cli/fixtures" "$source/data/Nalo_ja.csv"
