#!/usr/bin/env bash
# same_output_test.sh LINUX_NALO WINDOWS_NALO SHIPPED_FILE
#
# The shipped file's listing of 1900 to 2099 in every format, language,
# locale and encoding: byte for byte the same from the Linux build's nalo and
# from nalo.exe (WINDOWS_NALO runs it under wine), so that a script gets the
# same file on either system. The encoding is named: the defaults differ
# (nalo.exe writes code page 932 to a file under a console of code page 932).
# Skipped (77) when the Linux build is not there.
set -euo pipefail
linux=$1 windows=$2 shipped=$3
if [[ ! -x $linux ]]; then
  echo "no Linux build of nalo at $linux: make test-default builds it"
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

failed=0
for locale in C ja_JP.UTF-8; do
  for format in text csv json ics; do
    for lang in ja en; do
      for encoding in utf-8 utf-8-bom cp932; do
        args=(--file "$shipped" --format "$format" --lang "$lang" --encoding "$encoding" --from 1900 --to 2099)
        linux_status=0 windows_status=0
        LC_ALL=$locale "$linux" "${args[@]}" >"$tmp/linux" 2>&1 || linux_status=$?
        LC_ALL=$locale "$windows" "${args[@]}" >"$tmp/windows" 2>&1 || windows_status=$?
        if [[ $linux_status != "$windows_status" ]] || ! cmp -s "$tmp/linux" "$tmp/windows"; then
          echo "differs: LC_ALL=$locale nalo ${args[*]} (exit $linux_status on Linux, $windows_status on Windows)"
          cmp "$tmp/linux" "$tmp/windows" || true
          failed=1
        fi
      done
    done
  done
done
# The calendar's page and picture: the same file from either system.
for format in html svg; do
  for year in 2019 2026; do
    args=(--file "$shipped" calendar "$year" --format "$format")
    "$linux" "${args[@]}" >"$tmp/linux" 2>&1 || true
    "$windows" "${args[@]}" >"$tmp/windows" 2>&1 || true
    if ! cmp -s "$tmp/linux" "$tmp/windows"; then
      echo "differs: nalo ${args[*]}"
      failed=1
    fi
  done
done
exit $failed
