#!/usr/bin/env bash
# Writes to standard output an official list of 1955-2027 in the form the
# government publishes (code page 932, CR LF, "1955/1/1"), made from the
# rule file's own listing: what the benchmarks of nalo compare read.
#
#   scripts/official_list.sh NALO RULES > syukujitsu.csv
set -euo pipefail

nalo=$1 rules=$2
{
  printf '国民の祝日・休日月日,国民の祝日・休日名称\n'
  "$nalo" --file "$rules" --format csv --from 1955 --to 2027 | tail -n +2 | tr -d '\r' | sort |
    awk -F, '{ split($1, d, "-"); printf "%d/%d/%d,%s\n", d[1], d[2], d[3], $2 }'
} | sed 's/$/\r/' | iconv -f UTF-8 -t CP932
