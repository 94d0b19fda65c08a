#!/usr/bin/env bash
# The transcripts are the contract: every script here, played by kezora-sim,
# gives exactly its .expected transcript (the last line is the exit status).
# A change that means to alter one updates the file in the same commit:
#   tests/transcripts/check.sh build --update
# DATADIR in a script becomes a fresh folder; the folder's path and the
# replay list's dates read TMP and DATE in the transcript.
# Every script plays twice: as written, and with the display options that
# only show (解説 on, the countdown's marks off) the other way round; both
# give the same transcript.
set -u
build=$(realpath "$1"); update=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
status=0
# play SCRIPT FIRSTLINE DIR: the transcript in DIR/out.txt.
play() {
  { [ -n "$2" ] && echo "$2"; sed "s#DATADIR#$3/data#" "$1"; } > "$3/script.sim"
  (cd "$3" && QT_QPA_PLATFORM=offscreen timeout 120 "$build/kezora-sim" script.sim > out.txt 2>/dev/null; echo "rc $?" >> out.txt)
  sed -i -E "s#$3#TMP#g; s#20[0-9]{2}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}#DATE#g" "$3/out.txt"
}
for script in "$here"/*.sim; do
  name=$(basename "$script" .sim)
  d=$(mktemp -d)
  play "$script" "" "$d"
  if [ "$update" = --update ]; then
    cp "$d/out.txt" "$here/$name.expected"
    rm -rf "$d"
    continue
  fi
  if ! cmp -s "$d/out.txt" "$here/$name.expected"; then
    echo "transcript of $name.sim differs:"
    diff -u "$here/$name.expected" "$d/out.txt" | head -n 20
    status=1
  fi
  rm -rf "$d"; d=$(mktemp -d)
  play "$script" "commentary on
countdown off" "$d"
  if ! cmp -s "$d/out.txt" "$here/$name.expected"; then
    echo "transcript of $name.sim with 解説 on and the countdown's marks off differs:"
    diff -u "$here/$name.expected" "$d/out.txt" | head -n 20
    status=1
  fi
  rm -rf "$d"
done
[ $status -eq 0 ] && [ "$update" != --update ] && echo "every transcript as expected"
exit $status
