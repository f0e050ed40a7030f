#!/usr/bin/env bash
# The manual pages: nalo.1 names every option that `nalo --help` names, and
# both pages render without a warning from man.
#
#   man_page_test.sh NALO MAN_FOLDER
set -euo pipefail
nalo=$1
pages=$2
fail() { echo "FAILED: $*" >&2; exit 1; }

# Every word of the help that starts with - or -- and a letter, and the
# command word check.
options=$("$nalo" --help | grep -oE '(^|[][ ,|])--?[a-z][a-z-]*' | sed 's/^[][ ,|]//' | sort -u)
[[ $(wc -l <<<"$options") -ge 8 ]] || fail "too few options read from nalo --help: $options"
missing=()
for option in $options check; do
  # roff writes each - of an option as \-.
  grep -qF -- "${option//-/\\-}" "$pages/nalo.1" || missing+=("$option")
done
[[ ${#missing[@]} -eq 0 ]] || fail "nalo.1 lacks ${missing[*]}"
echo "nalo.1 names every option of nalo --help:" $options check

for page in nalo.1 TWNalo.1; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$pages/$page" 2>&1 >/dev/null)
  [[ -z "$warnings" ]] || fail "man warns on $page: $warnings"
done
echo "man renders nalo.1 and TWNalo.1 without a warning"
