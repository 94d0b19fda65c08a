#!/usr/bin/env bash
# Installs the missing Debian packages of the named lists in deps/:
#   install-deps.sh run         what the game needs to build and run
#   install-deps.sh run test    and what the tests need
# Without root or a password-free sudo it names what is missing and goes on,
# so the build can still try.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
[ $# -gt 0 ] || set -- run
command -v dpkg-query >/dev/null || exit 0
missing=()
for list in "$@"; do
  file="$here/deps/$list.txt"
  [ -f "$file" ] || { echo "install-deps: no list deps/$list.txt" >&2; exit 2; }
  while read -r pkg; do
    pkg=${pkg%%#*}; pkg=$(echo "$pkg" | xargs)
    [ -n "$pkg" ] || continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done < "$file"
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo="sudo -n"
  else
    echo "Please install these Debian packages first: ${missing[*]} (sudo apt-get install ${missing[*]})"
    exit 0
  fi
fi
echo "Installing missing packages: ${missing[*]}"
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
