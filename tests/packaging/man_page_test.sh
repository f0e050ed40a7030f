#!/usr/bin/env bash
# The manual pages: nalo.1 describes every option that `nalo --help` names
# and every command of nalo's table, and both pages render without a warning
# from man.
#
#   man_page_test.sh NALO MAN_FOLDER COMMAND_OPTIONS
# where COMMAND_OPTIONS prints the table, a line "COMMAND:OPTION..." each.
set -euo pipefail
nalo=$1
pages=$2
table=$($3)
fail() { echo "FAILED: $*" >&2; exit 1; }

# Every word of the help that starts with - or -- and a letter, and each
# command of the table (the listing has no command word). The examples are
# left out: their shell lines hold words such as -eq that are no option.
help=$("$nalo" --help | sed '/^Examples:/,/^$/d')
options=$(grep -oE '(^|[][ ,|])--?[a-z][a-z-]*' <<<"$help" | sed 's/^[][ ,|]//' | sort -u)
[[ $(wc -l <<<"$options") -ge 8 ]] || fail "too few options read from nalo --help: $options"
commands=$(cut -d: -f1 <<<"$table" | grep . | sort -u)
[[ $(wc -l <<<"$commands") -ge 5 ]] || fail "too few commands in the table: $commands"

# Each is the tag of a paragraph of its own (the line after .TP), not only
# a word somewhere in the text; each command has a line of the synopsis.
tags=$(awk '/^\.TP/ { getline; print }' "$pages/nalo.1")
synopsis=$(sed -n '/^\.SH SYNOPSIS/,/^\.SH DESCRIPTION/p' "$pages/nalo.1")
missing=()
for option in $options; do
  # roff writes each - of an option as \-; a whole word, so that -h is not
  # found in --help.
  grep -qE -- "(^|[ \"])${option//-/\\\\-}([^a-z-]|\$)" <<<"$tags" || missing+=("$option")
done
for command in $commands; do
  grep -qE "^\.BI? $command( |\$)" <<<"$tags" || missing+=("$command")
  grep -qx ".B nalo $command" <<<"$synopsis" || missing+=("$command (synopsis)")
done
[[ ${#missing[@]} -eq 0 ]] || fail "nalo.1 lacks ${missing[*]}"
echo "nalo.1 describes every option of nalo --help and every command:" $options $commands

for page in nalo.1 TWNalo.1 twnalo.3; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$pages/$page" 2>&1 >/dev/null)
  [[ -z "$warnings" ]] || fail "man warns on $page: $warnings"
done
echo "man renders nalo.1, TWNalo.1 and twnalo.3 without a warning"
