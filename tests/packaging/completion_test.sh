#!/usr/bin/env bash
# The bash completion of nalo: what it offers at each place of a command
# line, and that it offers every option of `nalo --help`.
#
#   completion_test.sh COMPLETION_FILE NALO
set -uo pipefail
completion=$1
nalo=$2
# shellcheck source=/dev/null
source "$completion"
failed=0

# offers WORD... -- EXPECTED: the sorted words offered for the command line
# nalo WORD..., whose last word is the one being completed.
offers() {
  local words=()
  while [[ $1 != -- ]]; do words+=("$1"); shift; done
  shift
  COMP_WORDS=(nalo "${words[@]}")
  COMP_CWORD=${#words[@]}
  COMPREPLY=()
  _nalo
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd' ')
  if [[ "$got" != "$*" ]]; then
    echo "FAILED: nalo ${words[*]}<Tab> offers '$got', not '$*'" >&2
    failed=1
  fi
}

offers '' -- --date --file --format --from --help --to --version check
offers c -- check
offers --f -- --file --format --from
offers 2025 '' -- --date --file --format --from --help --to --version
offers --format '' -- csv ics json text
offers --format j -- json
offers --from '' --
offers check --fi -- --file

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/rules.csv" "$folder/rules two.csv" "$folder/other.txt"
offers --file "$folder/ru" -- "$folder/rules two.csv" "$folder/rules.csv"
offers --format csv --file "$folder/o" -- "$folder/other.txt"

# Every option of the help but -h and the end of options.
COMP_WORDS=(nalo --)
COMP_CWORD=1
_nalo
for option in $("$nalo" --help | grep -oE '(^|[][ ,|])--[a-z][a-z-]*' | sed 's/^[][ ,|]//' | sort -u); do
  if ! printf '%s\n' "${COMPREPLY[@]}" | grep -qx -- "$option"; then
    echo "FAILED: the completion does not offer $option" >&2
    failed=1
  fi
done

[[ $failed -eq 0 ]] && echo "completion: every case offers what it should"
exit $failed
