#!/usr/bin/env bash
# One copy per data folder, whatever the environment. A second start while
# the game runs ends at once and silently (exit 0, no sound device opened,
# nothing written, no output) and leaves the first running with its lock --
# also when it comes with another runtime folder (an ssh login beside the
# desktop) or none; a runtime folder that is not private never gets the
# socket; another user's copy is never blocked; a lock left by a copy killed
# with SIGKILL does not block the next start.   second_copy.sh BUILD_DIR
set -euo pipefail
bin=$1/kezora
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
fail() { echo "second_copy: FAILED: $*"; exit 1; }

mkdir -p "$work/tmp" "$work/app" "$work/xdg" "$work/xdg2" "$work/open" "$work/other/xdg"
chmod 700 "$work/xdg" "$work/xdg2" "$work/other/xdg"
chmod 755 "$work/open"
cp "$bin" "$work/app/"
export TMPDIR=$work/tmp HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_RUNTIME_DIR=$work/xdg \
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=disk ASAN_OPTIONS=detect_leaks=0
data=$XDG_DATA_HOME/kezora
# A records file already there, so no question holds the start-up up.
mkdir -p "$data"
printf 'Morel\r\n\r\n 400\r\nA\r\nB\r\nC\r\nD\r\n' > "$data/Kez.ini"

holder() { head -n 1 "$data/kezora.lock" 2>/dev/null || true; }
started() { # pid raw: the copy holds the lock, has opened its sound device and named its socket
  for _ in $(seq 200); do
    [ "$(holder)" = "$1" ] && [ -e "$2" ] && [ -s "$data/kezora.socket-path" ] && return 0
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
second() { # what: a second start with the environment given before it ends at once
  rm -f "$work/second.raw"
  local rc=0
  SDL_DISKAUDIOFILE=$work/second.raw timeout 60 "$work/app/kezora" > "$work/second.log" 2>&1 || rc=$?
  [ $rc -eq 0 ] || fail "$1: exit code $rc"
  # Qt itself notes a missing or open runtime folder (and makes one in TMPDIR); nothing else may be said.
  ! grep -v '^QStandardPaths: ' "$work/second.log" || fail "$1: the second start wrote output"
  [ ! -e "$work/second.raw" ] || fail "$1: the second start opened a sound device"
  kill -0 $first 2>/dev/null || fail "$1: the first copy ended"
  [ "$(holder)" = "$first" ] || fail "$1: the lock no longer names the first copy"
}

SDL_DISKAUDIOFILE=$work/first.raw "$work/app/kezora" > "$work/first.log" 2>&1 &
first=$!; pids+=($first)
started $first "$work/first.raw" || { cat "$work/first.log"; fail "the first copy did not start"; }
socket=$(cat "$data/kezora.socket-path")
case $socket in "$XDG_RUNTIME_DIR"/kezora-*.socket) ;; *) fail "the socket is not in the private runtime folder: $socket" ;; esac
[ -S "$socket" ] || fail "no socket at $socket"
ini_before=$(md5sum < "$data/Kez.ini")

for round in 1 2 3; do second "round $round"; done
XDG_RUNTIME_DIR=$work/xdg2 second "another runtime folder"
env -u XDG_RUNTIME_DIR bash -c "$(declare -f second holder fail); first=$first work=$work data=$data; second 'no runtime folder'"
XDG_RUNTIME_DIR=$work/open second "a runtime folder open to others"
[ "$(md5sum < "$data/Kez.ini")" = "$ini_before" ] || fail "the records file changed"
# (Qt's own stand-in for a missing or open runtime folder aside.)
left=$(ls "$TMPDIR" | grep -v '^runtime-' || true)
[ -z "$left" ] || fail "something was left in the shared temporary folder: $left"
[ -z "$(find "$work/xdg2" "$work/open" -mindepth 1)" ] || fail "a second start left something in its runtime folder"
echo "second_copy: second starts ended at once, with this, another or no runtime folder; the first runs on"

# Another user (own home and runtime folder) is not blocked by this one.
HOME=$work/other XDG_DATA_HOME=$work/other/data XDG_RUNTIME_DIR=$work/other/xdg \
  SDL_DISKAUDIOFILE=$work/other.raw "$work/app/kezora" > "$work/other.log" 2>&1 &
other=$!; pids+=($other)
for _ in $(seq 200); do [ -e "$work/other.raw" ] && break; kill -0 $other 2>/dev/null || break; sleep 0.05; done
kill -0 $other 2>/dev/null && [ -e "$work/other.raw" ] || fail "another user's copy was blocked"
kill -9 $other; { wait $other; } 2>/dev/null || true
echo "second_copy: another user's copy started beside it"

# Killed outright, the first leaves its lock behind; the next copy starts anyway.
kill -9 $first; { wait $first; } 2>/dev/null || true
[ -e "$data/kezora.lock" ] || fail "no stale lock was left to test with"
SDL_DISKAUDIOFILE=$work/third.raw "$work/app/kezora" > "$work/third.log" 2>&1 &
third=$!; pids+=($third)
started $third "$work/third.raw" || { cat "$work/third.log"; fail "a stale lock blocked the next start"; }
echo "second_copy: after a SIGKILL the next copy took the lock and runs"
kill -9 $third; { wait $third; } 2>/dev/null || true

# A runtime folder open to others: the socket goes beside the lock instead.
export XDG_RUNTIME_DIR=$work/open
rm "$data/kezora.socket-path" # the killed copy's, so that the wait below sees this one's
SDL_DISKAUDIOFILE=$work/fourth.raw "$work/app/kezora" > "$work/fourth.log" 2>&1 &
fourth=$!; pids+=($fourth)
started $fourth "$work/fourth.raw" || { cat "$work/fourth.log"; fail "no start with a runtime folder open to others"; }
[ "$(cat "$data/kezora.socket-path")" = "$data/kezora.socket" ] || fail "the socket is not beside the lock"
[ -z "$(ls "$work/open")" ] || fail "the socket went into a runtime folder open to others"
first=$fourth
XDG_RUNTIME_DIR=$work/xdg second "a private runtime folder, the first's open"
echo "second_copy: a runtime folder open to others is not used; the socket lies beside the lock"
kill -9 $fourth; { wait $fourth; } 2>/dev/null || true
