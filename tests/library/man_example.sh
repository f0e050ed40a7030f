#!/bin/bash
# The example of twnalo.3, as a reader copies it from the page: its source
# (the EXAMPLE section's block after the one with the cc command) or what
# the page says it prints (the block after "prints"), roff's escapes undone.
#
#   man_example.sh source|output PAGE
set -euo pipefail
part=$1 page=$2
unroff() { sed -e 's/\\e/\\/g' -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\&//g'; }
case $part in
source) awk '/^\.SH EXAMPLE/ {e = 1} e && /^\.EX/ {n++; next} e && /^\.EE/ {if (n == 2) exit; next} e && n == 2' "$page" ;;
output) awk '/^\.SH EXAMPLE/ {e = 1} e && /^prints$/ {p = 1} p && /^\.EX/ {t = 1; next} t && /^\.EE/ {exit} t' "$page" ;;
*) echo "man_example.sh: source or output, not $part" >&2; exit 2 ;;
esac | unroff
