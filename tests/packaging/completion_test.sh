#!/usr/bin/env bash
# The bash completion of nalo: what it offers at each place of a command
# line: after each command the options that nalo's table says it takes, and
# every option of `nalo --help`.
#
#   completion_test.sh COMPLETION_FILE NALO COMMAND_OPTIONS
# where COMMAND_OPTIONS prints the table, a line "COMMAND:OPTION..." each.
set -uo pipefail
completion=$1
nalo=$2
table=$($3) || { echo "FAILED: $3 prints no table" >&2; exit 1; }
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
  got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd' ')
  if [[ "$got" != "$*" ]]; then
    echo "FAILED: nalo ${words[*]}<Tab> offers '$got', not '$*'" >&2
    failed=1
  fi
}

# sorted WORD...: the words, one a line, sorted and unique.
sorted() { printf '%s\n' "$@" | LC_ALL=C sort -u; }

# Every option of the table, before a command has been given: any may come.
# shellcheck disable=SC2207
all=($(sorted $(cut -d: -f2 <<<"$table") --help --version))
[[ ${#all[@]} -ge 10 ]] || { echo "FAILED: too few options in the table: ${all[*]}" >&2; exit 1; }
# The first word: the options and the commands; later words: no command.
offers '' -- "${all[@]}" annotate breaks calendar check compare why workday workdays
offers c -- calendar check compare
offers work -- workday workdays
offers --f -- --file --format --from
offers 2025 '' -- "${all[@]}"
offers 2025 c --
# A word that is an option's value is no command.
offers --file why '' -- "${all[@]}"

# Each command's options, as nalo's table says it takes them.
while IFS=: read -r command options; do
  [[ -n $command ]] || continue
  # shellcheck disable=SC2086
  offers "$command" - -- $(sorted $options --help --version)
done <<<"$table"
offers check --fi -- --file
offers why --f -- --file --format
offers why --a -- --also
offers compare --n -- --names
offers workday 2025-05-02 - -- --also --encoding --file --format --help --lang --roll --version --weekend

# Option values.
offers --format '' -- csv ics json text
offers --format j -- json
offers why --format '' -- json text
offers workday 2025-05-02 --format '' -- json text
offers calendar 2026 --format '' -- html svg
offers calendar --format s -- svg
offers calendar '' --
offers --lang '' -- en ja
offers --lang e -- en
offers --encoding '' -- cp932 utf-8 utf-8-bom
offers breaks --encoding utf -- utf-8 utf-8-bom
offers workday 2025-05-05 --lang '' -- en ja
offers --weekend '' -- fri mon none sat sun thu tue wed
offers --weekend s -- sat sun
offers workdays --weekend n -- none
offers --weekend sat, -- sat,fri sat,mon sat,sun sat,thu sat,tue sat,wed
offers --weekend fri,sat,s -- fri,sat,sun

# Years and days: nothing to offer.
offers --from '' --
offers --to 2 --
offers --date '' --
offers workdays --from 2025-04-01 --to '' --
offers why '' --
offers why 2026-09-22 '' --

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/rules.csv" "$folder/rules two.csv" "$folder/other.txt"
offers --file "$folder/ru" -- "$folder/rules two.csv" "$folder/rules.csv"
offers --format csv --file "$folder/o" -- "$folder/other.txt"
offers --also "$folder/rules t" -- "$folder/rules two.csv"
offers --also "$folder/rules.csv" workday 2025-12-26 --also "$folder/o" -- "$folder/other.txt"
# The official list of compare.
offers compare "$folder/r" -- "$folder/rules two.csv" "$folder/rules.csv"
offers --file "$folder/rules.csv" compare --names "$folder/o" -- "$folder/other.txt"
# The calendar's file to write.
offers calendar 2026 --output "$folder/" -- "$folder/other.txt" "$folder/rules two.csv" "$folder/rules.csv"

# Every option of the help but -h and the end of options.
COMP_WORDS=(nalo --)
COMP_CWORD=1
_nalo
for option in $("$nalo" --help | grep -oE '(^|[][ ,|])--[a-z][a-z-]*' | sed 's/^[][ ,|]//' | sort -u); do
  # A here-string, not a pipe: grep -q leaves at the first match, and under
  # pipefail the printf it left behind would fail the test now and then.
  if ! grep -qx -- "$option" <<<"$(printf '%s\n' "${COMPREPLY[@]}")"; then
    echo "FAILED: the completion does not offer $option" >&2
    failed=1
  fi
done

[[ $failed -eq 0 ]] && echo "completion: every case offers what it should"
exit $failed
