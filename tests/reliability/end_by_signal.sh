#!/usr/bin/env bash
# The real game ended by a signal as 終了 ends it. With a records file whose
# record anyone beats, a tournament is started and SIGTERM sent as soon as
# the first ranking shows (the record has just been raised; nothing has
# saved it yet): the game ends with exit code 0, the records file holds the
# new record, the preferences hold the window's place, and the lock, the
# socket and the file naming it are gone. Then SIGHUP and SIGINT at the
# title end it the same way.   end_by_signal.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
game_pid=""; xvfb_pid=""
trap 'kill -9 $game_pid 2>/dev/null || true; kill $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
say() { echo "end_by_signal: $*"; }
fail() { say "FAILED: $*"; [ -f "$work/game.log" ] && tail -n 30 "$work/game.log"; exit 1; }

. "$(dirname "$0")/../e2e/x11.sh"
start_x_server "$work" || fail "no X server"
private_home "$work"
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
data=$XDG_DATA_HOME/kezora
mkdir -p "$work/app" "$data"
cp "$build/kezora" "$build"/KEZ_* "$work/app/"
record() { iconv -f SHIFT_JIS -t UTF-8 "$data/Kez.ini" | tr -d '\r' | sed -n 3p | tr -d ' '; }
pixel() { import -window root -crop 1x1+$1+$2 -depth 8 txt:- 2>/dev/null | tail -n 1 | grep -o '#[0-9A-F]\{6\}' | head -n 1; }

start_game() {
  # A background job of a script starts with SIGINT ignored, which the game respects.
  env --default-signal=INT "$work/app/kezora" > "$work/game.log" 2>&1 &
  game_pid=$!
  title=$(wait_window '^ケゾラ Ver ' 30) || fail "no title window"
}
ended() { # SIGNAL: the game ends cleanly and leaves nothing of its lock behind
  for _ in $(seq 100); do kill -0 $game_pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $game_pid 2>/dev/null && fail "$1: still running"
  local rc=0; wait $game_pid || rc=$?
  game_pid=""
  [ $rc -eq 0 ] || fail "$1: exit code $rc"
  grep -qE 'AddressSanitizer|runtime error:' "$work/game.log" && fail "$1: sanitizer report"
  for f in kezora.lock kezora.socket-path; do [ ! -e "$data/$f" ] || fail "$1: $f left behind"; done
  [ -z "$(ls -A "$XDG_RUNTIME_DIR")" ] || fail "$1: the socket left behind: $(ls -A "$XDG_RUNTIME_DIR")"
  grep -q '^x=' "$XDG_CONFIG_HOME/kezora/kezora.conf" || fail "$1: the window's place was not kept"
}

printf 'Morel\r\n\r\n 1\r\nA\r\nB\r\nC\r\nD\r\n' > "$data/Kez.ini"
start_game
eval "$(xdotool getwindowgeometry --shell "$title")"
xdotool mousemove $((X + 150)) $((Y + 150)) click 1
main=$(wait_window '^ケゾラ$' 20) || fail "no main window"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
top=$((Y + HEIGHT - 600)); left=$X
# The 総合 panel shows its placeholder until the first ranking fills it.
panel_x=$((left + 700)); panel_y=$((top + 375))
placeholder=$(pixel $panel_x $panel_y)
xdotool mousemove $((left + 16 + 320 + 48)) $((top + 368 + 24)) click 1   # START
sleep 1.5
ranked=no
for _ in $(seq 150); do
  # Are You Ready? and Press Key! sit here; pressed whenever they show.
  xdotool mousemove $((left + 8 + 240 + 136)) $((top + 8 + 64 + 24)) click 1
  for _ in 1 2 3; do
    [ "$(pixel $panel_x $panel_y)" != "$placeholder" ] && { ranked=yes; break 2; }
  done
  kill -0 $game_pid 2>/dev/null || fail "the game ended by itself"
done
[ $ranked = yes ] || fail "no ranking came"
kill -TERM $game_pid
ended SIGTERM
[ "$(record)" != 1 ] || fail "the record raised in the tournament was lost: $(record)"
say "SIGTERM after the first ranking: exit 0, the record $(record) kept, the lock and socket gone"

for signal in HUP INT; do
  start_game
  sleep 0.5
  kill -$signal $game_pid
  ended SIG$signal
  say "SIG$signal at the title: exit 0, the lock and socket gone"
done
