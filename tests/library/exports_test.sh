#!/bin/bash
# What the library exports: the C contract's twnalo_* names, every one of
# twnalo.h's functions, and nothing else.
#
#   exports_test.sh so LIBRARY                  (libtwnalo.so.1: nm -D, its soname)
#   exports_test.sh dll LIBRARY OBJDUMP DEF     (twnalo.dll: its export table and .def)
set -euo pipefail
kind=$1 library=$2
here=$(cd "$(dirname "$0")" && pwd)
header=$here/../../src/library/twnalo.h

# The functions twnalo.h declares.
expected=$(grep -o 'TWNALO_API [^(]*(' "$header" | grep -o 'twnalo_[a-z_]*' | sort)
[ "$(echo "$expected" | wc -l)" -ge 11 ] || { echo "twnalo.h: found too few functions: $expected"; exit 1; }

case $kind in
so)
  exported=$(nm -D --defined-only "$library" | awk '{print $3}' | sort)
  soname=$(objdump -p "$library" | awk '$1 == "SONAME" {print $2}')
  [ "$soname" = libtwnalo.so.1 ] || { echo "soname is '$soname', not libtwnalo.so.1"; exit 1; }
  ;;
dll)
  objdump=$3 def=$4
  exported=$("$objdump" -p "$library" | awk '/^\[Ordinal\/Name Pointer\] Table/ {t = 1; next} t && NF == 0 {t = 0} t {print $NF}' | sort)
  listed=$(awk '/^EXPORTS/ {t = 1; next} t {print $1}' "$def" | sort)
  [ "$listed" = "$expected" ] || { echo "twnalo.def lists:"; echo "$listed"; exit 1; }
  ;;
esac

if [ "$exported" != "$expected" ]; then
  echo "exported, against twnalo.h's functions:"
  diff <(echo "$expected") <(echo "$exported") || true
  exit 1
fi
echo "exports: $(echo "$exported" | wc -l) functions, all of twnalo.h and nothing else"
