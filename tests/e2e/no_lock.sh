#!/usr/bin/env bash
# A start that cannot make the one-copy lock is no second copy: it says so
# in a box and on the terminal, naming the folder and the reason, and ends
# with a non-zero exit code once the box is closed. Two ways to get there:
# a data folder under a plain file, and (when root can become nobody) a
# read-only home with no runtime folder.   no_lock.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
chmod 755 "$work"
game_pid=""; xvfb_pid=""
trap 'kill -9 $game_pid 2>/dev/null || true; kill $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
say() { echo "no_lock: $*"; }
fail() { say "FAILED: $*"; [ -f "$work/game.log" ] && tail -n 20 "$work/game.log"; exit 1; }

. "$(dirname "$0")/x11.sh"
start_x_server "$work" || fail "no X server"
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
mkdir -p "$work/app"
cp "$build/kezora" "$work/app/"
chmod -R a+rX "$work/app"

# runs WHAT FOLDER REASON [COMMAND PREFIX...]: the game with the environment set
# before, its box closed with Return, its exit code and its line on stderr.
refused() {
  local what=$1 folder=$2 reason=$3; shift 3
  "$@" "$work/app/kezora" > "$work/game.log" 2>&1 &
  game_pid=$!
  box=$(wait_window '^ケゾラを起動できません$' 30) || fail "$what: no box"
  xdotool search --onlyvisible --name '^ケゾラ( Ver |$)' >/dev/null 2>&1 && fail "$what: a game window came up"
  grep -qxF "kezora: cannot make the lock file in $folder: $reason" "$work/game.log" \
    || fail "$what: the line on stderr is missing"
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  sleep 0.3; xdotool key Return
  local rc=0
  wait $game_pid || rc=$?
  game_pid=""
  [ $rc -ne 0 ] || fail "$what: exit code 0"
  say "$what: a box, \"kezora: cannot make the lock file in $folder: $reason\", exit code $rc"
}

printf 'x' > "$work/plain"
HOME=$work/home XDG_DATA_HOME=$work/plain/data XDG_CONFIG_HOME=$work/home/.config \
  refused "a data folder under a plain file" "$work/plain/data/kezora" "Not a directory" env -u XDG_RUNTIME_DIR

if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  mkdir -p "$work/readonly-home"
  HOME=$work/readonly-home XDG_DATA_HOME= XDG_CONFIG_HOME= refused "a read-only home" \
    "$work/readonly-home/.local/share/kezora" "Permission denied" \
    env -u XDG_RUNTIME_DIR setpriv --reuid=65534 --regid=65534 --clear-groups --
fi
