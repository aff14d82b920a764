#!/usr/bin/env bash
# Starts tramble-services, talks to it with curl as the game would, stops it
# with SIGTERM and starts it again on the same database.
set -euo pipefail
program=$1
work=$(mktemp -d /tmp/tramble-services-curl-XXXXXX)
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -TERM "$pid"; wait "$pid" || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

start() {
  : >"$work/out"
  "$program" --port 0 --sqlite-file "$work/scores.db" "$@" >"$work/out" 2>>"$work/log" &
  pid=$!
  for _ in $(seq 100); do
    grep -q '^linkGetChallenge=' "$work/out" && break
    sleep 0.05
  done
  post=$(sed -n 's/^linkPost=//p' "$work/out")
  country=$(sed -n 's/^linkGetCountry=//p' "$work/out")
  ranking=$(sed -n 's/^linkGetDataMultiplayer=//p' "$work/out")
  missions=$(sed -n 's/^linkGetMissions=//p' "$work/out")
  challenge=$(sed -n 's/^linkGetChallenge=//p' "$work/out")
  [ -n "$challenge" ] || { cat "$work/log"; echo "FAIL: no settings lines printed"; exit 1; }
  base=${post%/score/post}
}

stop() {
  kill -TERM "$pid"
  local code=0
  wait "$pid" || code=$?
  pid=
  [ "$code" -eq 0 ] || fail "exit code $code after SIGTERM"
}

# expect NAME WANTED-STATUS WANTED-BODY curl-arguments...: the body compared byte for byte.
expect() {
  local name=$1 status=$2 body=$3
  shift 3
  local got
  got=$(curl -s -o "$work/body" -w '%{http_code}' "$@") || true
  printf '%s' "$body" >"$work/want"
  if [ "$got" != "$status" ] || ! cmp -s "$work/body" "$work/want"; then
    fail "$name: status $got, body '$(cat "$work/body")', wanted $status '$body'"
  fi
}

record() { # id name score country
  echo "-d table=useTramble -d idUser=$1 --data-urlencode name=$2 -d avatar=Null -d score=$3 -d country=$4 -d win=1 -d lose=0 -d fail=0"
}

start
# shellcheck disable=SC2046
expect "post" 200 "Done" $(record dev-a Alice 900 FR) "$post"
# shellcheck disable=SC2046
expect "lower post" 200 "Done" $(record dev-a Alice 100 FR) "$post"
# shellcheck disable=SC2046
expect "second player" 200 "Done" $(record dev-b Bruno 500 FR) "$post"
# shellcheck disable=SC2046
expect "other country" 200 "Done" $(record dev-c Cara 700 DE) "$post"
# shellcheck disable=SC2046
expect "separator in name" 400 "Refused: name" $(record dev-d 'Da;ra' 5 FR) "$post"
expect "country list" 200 $'Alice;Null;900\nBruno;Null;500' \
  -d table=useTramble -d limit=30 -d country=FR "$country"
expect "ranking" 200 $'Alice;Null;900\nCara;Null;700\nBruno;Null;500' -d table=useTramble -d limit=30 "$ranking"
expect "empty country" 200 "null" -d table=useTramble -d limit=30 -d country=JP "$country"
expect "wrong table" 400 "null" -d table=MissionsQeld -d limit=30 "$ranking"
head -c 20000 /dev/zero | tr '\0' a >"$work/big"
expect "oversized" 413 "Refused: too large" --data-urlencode "name@$work/big" "$post"
expect "health" 200 "ok" "$base/health"

mission=$(curl -s -d table=MissionsQeld "$missions")
[[ $mission =~ ^[0-9]+\;[0-9]+\;[0-9]+\;[1-9][0-9]*\;[0-4]\;[0-9]+$ ]] || fail "mission record '$mission'"
word=$(curl -s -d table=ChallengeQeld "$challenge")
[[ $word =~ ^[0-9]+\;[0-9]+\;[A-Z]+\;[0-4]\;[0-9]+,[0-9]+$ ]] || fail "challenge record '$word'"

stop
# A 1 x 1 PNG, added the way a deployment adds avatars.
printf '\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89\0\0\0\rIDATx\x9cc\xf8\xcf\xc0\xf0\x1f\0\x05\0\x01\xff\x89\x99=\x1d\0\0\0\0IEND\xaeB`\x82' >"$work/dot.png"
"$program" --sqlite-file "$work/scores.db" --add-picture "dot.png=$work/dot.png" >/dev/null 2>>"$work/log" ||
  fail "adding a picture"

start
expect "ranking after restart" 200 $'Alice;Null;900\nCara;Null;700\nBruno;Null;500' \
  -d table=useTramble -d limit=30 "$ranking"
curl -s -o "$work/got.png" "$base/pictures/dot.png"
cmp -s "$work/got.png" "$work/dot.png" || fail "picture not served as added"
stop

grep -q 'dev-a' "$work/log" && fail "a device identifier reached the log"
if [ "$failures" -ne 0 ]; then
  cat "$work/log"
  echo "0 passed, $failures failed"
  exit 1
fi
echo "services curl script: all checks passed"
