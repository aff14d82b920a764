#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators, and
# they name the icon and the entry that are really built.
set -euo pipefail
dir=$1 id=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

desktop-file-validate "$dir/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --strict "$dir/$id.metainfo.xml" || fail "appstreamcli validate"

icon=$(sed -n 's/^Icon=//p' "$dir/$id.desktop")
[ "$icon" = "$id" ] || fail "the desktop entry names icon '$icon', not $id"
for size in 16 24 32 48 64 128 256 512; do
  png=$dir/icons/hicolor/${size}x${size}/apps/$id.png
  [ -s "$png" ] || { fail "no ${size}px icon"; continue; }
  # PNG header: width and height as big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x$h"
done
svg=$dir/icons/hicolor/scalable/apps/$id.svg
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$svg" || fail "no SVG icon"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$dir/$id.metainfo.xml" ||
  fail "the metadata launches another entry"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "desktop entry, icons and metadata of $id are valid"
