#!/usr/bin/env bash
# The transcripts are the contract: every script here, played by kezora-sim,
# gives exactly its .expected transcript (the last line is the exit status).
# A change that means to alter one updates the file in the same commit:
#   tests/transcripts/check.sh build --update
# DATADIR in a script becomes a fresh folder; the folder's path and the
# replay list's dates read TMP and DATE in the transcript.
set -u
build=$(realpath "$1"); update=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
status=0
for script in "$here"/*.sim; do
  name=$(basename "$script" .sim)
  d=$(mktemp -d)
  sed "s#DATADIR#$d/data#" "$script" > "$d/script.sim"
  (cd "$d" && QT_QPA_PLATFORM=offscreen timeout 120 "$build/kezora-sim" script.sim > out.txt 2>/dev/null; echo "rc $?" >> out.txt)
  sed -i -E "s#$d#TMP#g; s#20[0-9]{2}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}#DATE#g" "$d/out.txt"
  if [ "$update" = --update ]; then
    cp "$d/out.txt" "$here/$name.expected"
  elif ! cmp -s "$d/out.txt" "$here/$name.expected"; then
    echo "transcript of $name.sim differs:"
    diff -u "$here/$name.expected" "$d/out.txt" | head -n 20
    status=1
  fi
  rm -rf "$d"
done
[ $status -eq 0 ] && [ "$update" != --update ] && echo "every transcript as expected"
exit $status
