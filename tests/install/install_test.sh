#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs what was installed from
# outside the source and build trees: the game headless, then the services
# (with the shipped config file) answering requests with curl.
set -euo pipefail
build=$1 appid=${2:-org.tramble.Tramble}
work=$(mktemp -d /tmp/tramble-install-XXXXXX)
prefix=$work/prefix
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -TERM "$pid"; wait "$pid" || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$work/install.log"

for f in bin/tramble share/tramble/track/track.json share/tramble/track/themes/old_town.json \
         share/tramble/languages/en.json share/tramble/languages/zh-Hans.json share/tramble/languages/vi.json \
         share/applications/$appid.desktop share/metainfo/$appid.metainfo.xml \
         share/icons/hicolor/48x48/apps/$appid.png share/icons/hicolor/scalable/apps/$appid.svg \
         bin/tramble-services share/tramble-services/offers.json etc/tramble-services/tramble-services.conf \
         lib/systemd/system/tramble-services.service lib/sysusers.d/tramble-services.conf \
         share/man/man6/tramble.6.gz share/man/man8/tramble-services.8.gz; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done

# A bare environment: no source tree, no TRAMBLE_* variable, a home of its own.
run() {
  (cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
      XDG_DATA_HOME="$work/data" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
      ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "$@")
}

run "$prefix/bin/tramble" --headless --autoplay --seconds 3 --seed 7 >"$work/game.out" 2>"$work/game.log" ||
  fail "the installed game exited with $?"
grep -qF "Track data: $prefix/share/tramble/track" "$work/game.log" ||
  fail "the installed game did not read its installed track data: $(grep 'Track data' "$work/game.log")"
grep -qF "Language data: $prefix/share/tramble/languages" "$work/game.log" ||
  fail "the installed game did not read its installed language files: $(grep 'Language data' "$work/game.log")"
grep -Eq 'frames: +180 ' "$work/game.out" || fail "no report of 180 frames: $(cat "$work/game.out")"
grep -q 'no track.json\|no segments' "$work/game.log" && fail "track data missing: $(cat "$work/game.log")"

# The content folder as a setting, from the environment as any other.
cp -r "$prefix/share/tramble/track" "$work/mytrack"
run env TRAMBLE_TRACK_DATA="$work/mytrack" "$prefix/bin/tramble" --headless --frames 10 >/dev/null 2>"$work/env.log" ||
  fail "the game refused TRAMBLE_TRACK_DATA"
grep -qF "Track data: $work/mytrack" "$work/env.log" || fail "TRAMBLE_TRACK_DATA not used: $(cat "$work/env.log")"
grep -q 'names no setting' "$work/env.log" && fail "TRAMBLE_TRACK_DATA warned as unknown"

# The services from their installed files: offers from share/, the shipped
# config when it is installed (its database path overridden).
config=(--config "$prefix/etc/tramble-services/tramble-services.conf")
(cd "$work" && exec env -i PATH=/usr/bin:/bin ASAN_OPTIONS="${ASAN_OPTIONS:-}" "$prefix/bin/tramble-services" \
    "${config[@]}" --port 0 --sqlite-file "$work/scores.db" >"$work/services.out" 2>"$work/services.log") &
pid=$!
for _ in $(seq 100); do
  grep -q '^linkGetChallenge=' "$work/services.out" && break
  sleep 0.05
done
post=$(sed -n 's/^linkPost=//p' "$work/services.out")
missions=$(sed -n 's/^linkGetMissions=//p' "$work/services.out")
if [ -z "$post" ]; then
  fail "the installed services printed no links: $(cat "$work/services.log")"
else
  grep -qF "from $prefix/share/tramble-services/offers.json" "$work/services.log" ||
    fail "offers not read from the installed file: $(cat "$work/services.log")"
  grep -q 'offers: 0 missions' "$work/services.log" && fail "no missions in the installed offers"
  got=$(curl -s -d table=useTramble -d idUser=inst-1 -d name=Ida -d avatar=Null -d score=500 -d country=DE \
        -d win=1 -d lose=0 -d fail=0 "$post")
  [ "$got" = "Done" ] || fail "post answered '$got'"
  got=$(curl -s -d table=MissionsQeld "$missions")
  [[ "$got" =~ ^[0-9]+\;[0-9]+\; ]] || fail "missions answered '$got'"
  kill -TERM "$pid"
  code=0
  wait "$pid" || code=$?
  pid=
  [ "$code" -eq 0 ] || fail "services exited with $code after SIGTERM"
fi

# The unit as systemd reads it: every option known, the program there.
if command -v systemd-analyze >/dev/null; then
  mkdir -p "$work/units"
  sed "s|^ExecStart=[^ ]*|ExecStart=$prefix/bin/tramble-services|" "$prefix/lib/systemd/system/tramble-services.service" \
    >"$work/units/tramble-services.service"
  report=$(systemd-analyze verify "$work/units/tramble-services.service" 2>&1) || fail "systemd-analyze verify: $report"
  if grep -q 'tramble-services.service' <<<"$report"; then fail "systemd-analyze verify: $report"; fi
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "installed game and services run from $prefix"
