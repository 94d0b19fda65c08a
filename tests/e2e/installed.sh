#!/usr/bin/env bash
# The game as a distribution installs it: `cmake --install` into a prefix that
# is then made read-only, started by an ordinary user whose home is a fresh
# folder. Three ways a player meets it:
#   1. first start: the records question answered Yes, a tournament started,
#      the records in the user's data folder, nothing written into the prefix;
#   2. a portable folder (the program beside a writable Kez.ini) keeps using it;
#   3. an old Kez.ini beside the installed program is read once and copied
#      (only where the prefix really is read-only to the player).
#   installed.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
chmod 755 "$work"
game_pid=""; xvfb_pid=""
trap 'kill -9 $game_pid 2>/dev/null || true; kill $xvfb_pid 2>/dev/null || true; chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
say() { echo "installed: $*"; }
fail() { say "FAILED: $*"; [ -f "$work/game.log" ] && tail -n 20 "$work/game.log"; import -window root /tmp/kezora-installed-failed.png 2>/dev/null || true; exit 1; }

. "$(dirname "$0")/x11.sh"
start_x_server "$work" || fail "no X server"
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; fail "install"; }
[ -x "$prefix/bin/kezora" ] || fail "no bin/kezora"
[ -f "$prefix/share/kezora/KEZ_W0.wav" ] || fail "no sounds in share/kezora"

# An ordinary user: as root, the player is nobody, so the read-only prefix
# really is read-only to them.
player=()
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  player=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
new_user() { # DIR: a fresh home owned by the player
  rm -rf "$1"; private_home "$1"
  [ ${#player[@]} -eq 0 ] || chown -R 65534:65534 "$1"
}
snapshot() { (cd "$prefix" && find . -printf '%p %s %m %T@\n' | sort); }

# Starts the game, clicks the title and START, then ends it with GAME → 終了.
# ANSWER: yes to answer the records question, none when it must not come.
play_start() { # BINARY ANSWER
  "${player[@]}" "$1" > "$work/game.log" 2>&1 &
  game_pid=$!
  if [ "$2" = yes ]; then
    question=$(wait_window '初期データーの作成' 30) || fail "the records question did not come up"
    xdotool windowfocus --sync "$question" 2>/dev/null || true
    sleep 0.3; xdotool key Return
  fi
  title=$(wait_window '^ケゾラ Ver ' 30) || fail "no title window"
  if [ "$2" = none ] && xdotool search --onlyvisible --name '初期データーの作成' >/dev/null 2>&1; then
    fail "the records question came up"
  fi
  eval "$(xdotool getwindowgeometry --shell "$title")"
  xdotool mousemove $((X + 150)) $((Y + 150)) click 1
  main=$(wait_window '^ケゾラ$' 20) || fail "no main window"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$main")"
  local top=$((Y + HEIGHT - 600)) left=$X
  xdotool mousemove $((left + 16 + 320 + 48)) $((top + 368 + 24)) click 1   # START
  sleep 2
  kill -0 $game_pid 2>/dev/null || fail "the game ended by itself"
  xdotool mousemove $((left + 25)) $((top - 10)) click 1                      # GAME
  sleep 0.6; xdotool key Up; sleep 0.2; xdotool key Return                    # 終了
  for _ in $(seq 100); do kill -0 $game_pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $game_pid 2>/dev/null && fail "still running after 終了"
  local rc=0; wait $game_pid || rc=$?
  game_pid=""
  [ $rc -eq 0 ] || fail "exit code $rc"
}
seven_lines() { [ "$(grep -c $'\r$' "$1" || true)" -eq 7 ] || fail "$1 does not hold seven lines"; }

chmod -R a-w "$prefix"
before=$(snapshot)

# 1. First start of an installed game.
new_user "$work/u1"
play_start "$prefix/bin/kezora" yes
records=$XDG_DATA_HOME/kezora/Kez.ini
[ -f "$records" ] || fail "no Kez.ini in the data folder"
seven_lines "$records"
[ "$(snapshot)" = "$before" ] || { diff <(echo "$before") <(snapshot) | head; fail "the prefix changed"; }
say "first start: records in $records, prefix untouched"
# Started again, the same user is not asked again.
play_start "$prefix/bin/kezora" none
say "second start: no question"

# 2. A portable folder: a writable folder with the program and its Kez.ini.
stick=$work/stick
mkdir -p "$stick"
cp "$prefix/bin/kezora" "$prefix"/share/kezora/KEZ_* "$stick/"
printf 'Stick\r\n\r\n 512.5\r\nP1\r\nP2\r\nP3\r\nP4\r\n' > "$stick/Kez.ini"
touch -d '2020-01-01' "$stick/Kez.ini"
[ ${#player[@]} -eq 0 ] || chown -R 65534:65534 "$stick"
new_user "$work/u2"
play_start "$stick/kezora" none
[ "$stick/Kez.ini" -nt "$work/install.log" ] || fail "the portable Kez.ini was not written"
grep -q '^ 512.5'$'\r''$' "$stick/Kez.ini" || fail "the portable record was lost"
[ ! -e "$XDG_DATA_HOME/kezora/Kez.ini" ] || fail "a portable game wrote the user's data folder"
say "portable folder: its own Kez.ini kept in use"

# 3. An old Kez.ini beside the installed program (where the player cannot write).
if [ ${#player[@]} -gt 0 ] || [ "$(id -u)" -ne 0 ]; then
  chmod u+w "$prefix/bin"
  printf 'Old\r\n\r\n 600\r\nOldA\r\nOldB\r\nOldC\r\nOldD\r\n' > "$prefix/bin/Kez.ini"
  chmod a-w "$prefix/bin" "$prefix/bin/Kez.ini"
  old=$(md5sum < "$prefix/bin/Kez.ini")
  new_user "$work/u3"
  play_start "$prefix/bin/kezora" none
  records=$XDG_DATA_HOME/kezora/Kez.ini
  [ -f "$records" ] || fail "the old records were not copied"
  grep -q '^OldA'$'\r''$' "$records" && grep -q '^ 600'$'\r''$' "$records" || fail "the copied records differ"
  [ "$(md5sum < "$prefix/bin/Kez.ini")" = "$old" ] || fail "the old Kez.ini was written"
  say "old Kez.ini beside the program: copied to $records, left as it was"
else
  say "old Kez.ini: skipped (root without setpriv can write anywhere)"
fi
say "passed"
