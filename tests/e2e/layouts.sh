#!/usr/bin/env bash
# The default keys by place on real keyboard layouts: the real game in an X
# server of its own, practice at match 1, one routine on each of the US,
# French and German layouts (setxkbmap). In each, the key in Z's place (Z,
# W, Y) twice, the letter Z where the layout puts it, X and Space; the kept
# practice routine says how many hand and foot presses were counted.
set -euo pipefail
game_dir=$1
work=$(mktemp -d)
# A game ended by SIGTERM saves as it goes: let it finish before its folders go.
trap 'kill $game_pid $xvfb_pid 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
game_pid=""; xvfb_pid=""

say() { echo "layouts: $*"; }
fail() { say "FAILED: $*"; [ -n "${DISPLAY:-}" ] && import -window root /tmp/kezora-layouts-failed.png 2>/dev/null; exit 1; }

. "$(dirname "$0")/x11.sh"
command -v setxkbmap >/dev/null || { say "skipped: no setxkbmap (x11-xkb-utils)"; exit 0; }
start_x_server "$work" || fail "no X server"
private_home "$work"
setxkbmap us || fail "setxkbmap us"
kept=$XDG_DATA_HOME/kezora/replay-practice.txt

mkdir -p "$work/tmp"
TMPDIR="$work/tmp" SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$game_dir/kezora" > "$work/game.log" 2>&1 &
game_pid=$!
question=$(wait_window '初期データーの作成' 30) || fail "the records question did not come up"
xdotool windowfocus --sync "$question" 2>/dev/null || true
sleep 0.3
xdotool key --clearmodifiers y || true
sleep 0.5
xdotool search --onlyvisible --name '初期データーの作成' >/dev/null 2>&1 && xdotool key Return
title=$(wait_window '^ケゾラ Ver 1.05$' 20) || fail "no title window"
eval "$(xdotool getwindowgeometry --shell "$title")"
xdotool mousemove $((X + 150)) $((Y + 150)) click 1
main=$(wait_window '^ケゾラ$' 20) || fail "no main window"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
top=$((Y + HEIGHT - 600))
left=$X
button_x=$((left + 8 + 240 + 136)); button_y=$((top + 8 + 64 + 24))

# GAME → 練習, the first match.
xdotool mousemove $((left + 25)) $((top - 10)) click 1
sleep 0.6
xdotool key Down Down Return
practice=$(wait_window '^練習$' 10) || fail "no practice list"
xdotool windowfocus --sync "$practice" 2>/dev/null || true
sleep 0.3
xdotool key Return
sleep 1.5

# "h f" of the kept routine: every press counted, summed by control.
counts() {
  awk '/^yields /{on=1; next} /^end$/{on=0} on {for (i = 2; i <= NF; i++) { k = substr($i, 1, 1); n = substr($i, 2); if (k == "h") h += n; else if (k == "f") f += n } } END {print h + 0, f + 0}' "$kept"
}

routine() { # layout keys... ; expects "H F"
  local layout=$1 want=$2; shift 2
  setxkbmap "$layout" || fail "setxkbmap $layout"
  local before=""
  [ -f "$kept" ] && before=$(stat -c %Y.%s "$kept")
  sleep 0.8
  xdotool mousemove $button_x $button_y click 1 # Are You Ready?
  sleep 3.5                                      # the greeting and the countdown (presses before the pass are not counted)
  for k in "$@"; do xdotool key "$k"; sleep 0.35; done
  for _ in $(seq 300); do
    if [ -f "$kept" ] && [ "$(stat -c %Y.%s "$kept")" != "$before" ] && grep -q '^end$' "$kept"; then break; fi
    kill -0 $game_pid 2>/dev/null || fail "the game ended by itself"
    sleep 0.1
  done
  sleep 0.3
  local got
  got=$(counts)
  say "$layout: hand foot = $got"
  [ "$got" = "$want" ] || { cat "$kept"; fail "$layout: counted $got, not $want"; }
  xdotool mousemove $button_x $button_y click 1 # Press Key!
  sleep 1
}

# The US layout, then French (W in Z's place, Z where W is on US), then
# German (Y in Z's place, Z in Y's). Q on French and A on German lie in
# US A's place: nothing.
routine us "2 2" z z x space
routine fr "3 2" w w z x space q
routine de "3 2" y y z x space a
say "passed"
