#!/usr/bin/env bash
# A second start of the game by the same user brings the running copy's
# window to the front and gives it the keyboard, then ends silently.
#   raise.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
game_pid=""; xvfb_pid=""; other_pid=""
trap 'kill -9 $game_pid $other_pid 2>/dev/null || true; kill $xvfb_pid 2>/dev/null || true; wait 2>/dev/null; rm -rf "$work"' EXIT
say() { echo "raise: $*"; }
fail() { say "FAILED: $*"; [ -f "$work/game.log" ] && tail -n 20 "$work/game.log"; exit 1; }

. "$(dirname "$0")/x11.sh"
start_x_server "$work" || fail "no X server"
private_home "$work"
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
mkdir -p "$work/app"
cp "$build/kezora" "$build"/KEZ_* "$work/app/"
printf 'Morel\r\n\r\n 400\r\nA\r\nB\r\nC\r\nD\r\n' > "$work/app/Kez.ini"

"$work/app/kezora" > "$work/game.log" 2>&1 &
game_pid=$!
title=$(wait_window '^ケゾラ Ver ' 30) || fail "no title window"
eval "$(xdotool getwindowgeometry --shell "$title")"
xdotool mousemove $((X + 150)) $((Y + 150)) click 1
main=$(wait_window '^ケゾラ$' 20) || fail "no main window"
sleep 0.5

# Another program's window on top of the game, with the keyboard.
eval "$(xdotool getwindowgeometry --shell "$main")"
xmessage -geometry 900x700+$X+$Y -title covering 'on top of the game' &
other_pid=$!
game_pid_saved=$game_pid; game_pid=$other_pid
other=$(wait_window '^covering$' 10) || fail "no covering window"
game_pid=$game_pid_saved
xdotool windowraise "$other"; xdotool windowfocus --sync "$other"
# Top-level windows from the bottom of the stack to the top.
stack() { xwininfo -root -children | awk '/^ +0x/ {print $1}' | tac; }
above() { # A B: A lies above B
  local a b; a=$(printf '0x%x' "$1"); b=$(printf '0x%x' "$2")
  local ia ib; ia=$(stack | grep -n -x "$a" | cut -d: -f1); ib=$(stack | grep -n -x "$b" | cut -d: -f1)
  [ -n "$ia" ] && [ -n "$ib" ] && [ "$ia" -gt "$ib" ]
}
above "$other" "$main" || fail "the covering window is not on top to begin with"
[ "$(xdotool getwindowfocus)" = "$other" ] || fail "the covering window does not have the keyboard"

rc=0; timeout 30 "$work/app/kezora" > "$work/second.log" 2>&1 || rc=$?
[ $rc -eq 0 ] || fail "the second start ended with $rc"
[ ! -s "$work/second.log" ] || { cat "$work/second.log"; fail "the second start wrote output"; }
for _ in $(seq 50); do
  [ "$(xdotool getwindowfocus)" = "$main" ] && above "$main" "$other" && break
  sleep 0.1
done
[ "$(xdotool getwindowfocus)" = "$main" ] || fail "the game did not get the keyboard back"
above "$main" "$other" || fail "the game's window was not raised"
kill -0 $game_pid 2>/dev/null || fail "the first copy ended"
[ "$(xdotool search --onlyvisible --name '^ケゾラ$' | wc -l)" -eq 1 ] || fail "a second main window appeared"
say "the second start raised the running game and ended"
