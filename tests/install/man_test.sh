#!/usr/bin/env bash
# A manual page tells of every option its program's --help lists, and groff
# reads it without a warning.
set -euo pipefail
program=$1 page=$2
failures=0
text=$(sed 's/\\-/-/g' "$page")
for option in $("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -qF -- "$option" <<<"$text" || { echo "FAIL: $page does not tell of $option"; failures=$((failures + 1)); }
done
if command -v groff >/dev/null; then
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || { echo "FAIL: groff: $warnings"; failures=$((failures + 1)); }
fi
[ "$failures" -eq 0 ] || exit 1
echo "$page tells of every option of $(basename "$program")"
