#!/bin/sh
# complete.sh SOURCE_DIR LUPDATE FOLDER...: every translation is complete.
# lupdate reads the program's folders into copies of translations/*.ts; the
# test fails on any message left unfinished (a text of the program that a
# .ts lacks comes in so) and on any obsolete or vanished one.
set -eu
src=$1
lupdate=$2
shift 2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$src"/translations/kezora_*.ts "$tmp"/
cd "$src"
"$lupdate" -silent "$@" -extensions cpp,h -ts "$tmp"/kezora_*.ts >"$tmp/lupdate.log" 2>&1 || {
  cat "$tmp/lupdate.log"
  echo "lupdate failed"
  exit 1
}
bad=0
for ts in "$tmp"/kezora_*.ts; do
  name=translations/$(basename "$ts")
  left=$(grep -c 'type="unfinished"' "$ts" || true)
  gone=$(grep -c -E 'type="(obsolete|vanished)"' "$ts" || true)
  if [ "$left" -gt 0 ]; then
    echo "$name: $left message(s) without a translation:"
    grep -B4 'type="unfinished"' "$ts" | grep '<source>' | sed 's/^ */  /'
    bad=1
  fi
  if [ "$gone" -gt 0 ]; then
    echo "$name: $gone message(s) the program no longer has (cmake --build build --target kezora_lupdate):"
    grep -B4 -E 'type="(obsolete|vanished)"' "$ts" | grep '<source>' | sed 's/^ */  /'
    bad=1
  fi
done
[ "$bad" -eq 0 ] && echo "every translation is complete"
exit "$bad"
