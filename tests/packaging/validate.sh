#!/usr/bin/env bash
# The install tree and the Debian package, checked with the distribution's own
# tools. Exits 77 (skipped) when a tool is missing.
#   validate.sh install BUILD_DIR   cmake --install into a temporary prefix: the
#                                   layout, the build tree left as it was, the
#                                   desktop entry, AppStream data, manual page
#   validate.sh deb BUILD_DIR       cpack -G DEB from the build tree, the package's
#                                   control data and contents, then lintian
set -euo pipefail
mode=$1
build=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
say() { echo "packaging: $*"; }
fail() { say "FAILED: $*"; exit 1; }
need() {
  local missing=()
  for tool in "$@"; do command -v "$tool" >/dev/null || missing+=("$tool"); done
  if [ ${#missing[@]} -gt 0 ]; then
    say "skipped, not installed: ${missing[*]} (deps/test.txt)"
    exit 77
  fi
}
has() { [ -e "$1" ] || fail "missing ${1#"$work"/}"; }

# Lintian runs the manual page through man like this; any output is a fault.
check_man_page() {
  local out
  out=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null) || fail "man could not render $1"
  [ -z "$out" ] || fail "man warns about the manual page: $out"
}

case $mode in
install)
  need desktop-file-validate appstreamcli man
  marker=$work/marker
  touch "$marker"
  sleep 1
  prefix=$work/usr
  cmake --install "$build" --prefix "$prefix" --strip >/dev/null
  # Installing only copies: nothing in the build tree is written but CMake's
  # own list of installed files.
  changed=$(cd "$build" && find . -newer "$marker" -type f ! -name 'install_manifest*.txt' ! -path './Testing/*')
  [ -z "$changed" ] || fail "installing changed the build tree: $changed"

  [ -x "$prefix/bin/kezora" ] || fail "no bin/kezora"
  for f in "$build"/KEZ_* "$build/Kez.htm" "$build/Kez.en.htm"; do has "$prefix/share/kezora/$(basename "$f")"; done
  has "$prefix/share/man/man6/kezora.6.gz"
  has "$prefix/share/doc/kezora/LICENSE"
  desktop=$(ls "$prefix"/share/applications/*.desktop)
  metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml)
  id=$(basename "$metainfo" .metainfo.xml)
  [ "$(basename "$desktop")" = "$id.desktop" ] || fail "desktop entry $(basename "$desktop") does not match the id $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launches no $id.desktop"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  ls "$prefix"/share/icons/hicolor/*/apps/"$icon.png" >/dev/null 2>&1 || fail "no icon $icon.png in share/icons/hicolor"
  grep -qx 'Exec=kezora' "$desktop" || fail "the desktop entry does not start kezora from PATH"

  desktop-file-validate "$desktop" || fail "desktop-file-validate"
  appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate --pedantic"
  # Strict too, except that an AppStream older than 1.0 does not know the
  # <developer> element yet (it says so as a note).
  if ! appstreamcli validate --no-net --strict "$metainfo" >"$work/strict.log" 2>&1; then
    notes=$(grep -E '^[EWI]: ' "$work/strict.log" | grep -v 'unknown-tag developer$' || true)
    if [ -n "$notes" ] || ! appstreamcli --version | grep -q 'version: 0\.'; then
      cat "$work/strict.log"
      fail "appstreamcli validate --strict"
    fi
  fi
  check_man_page "$prefix/share/man/man6/kezora.6.gz"
  say "install tree, desktop entry, AppStream data and manual page are clean"
  ;;
deb)
  need cpack dpkg-deb lintian
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
  deb=$(ls "$work"/out/kezora_*.deb)
  say "built $(basename "$deb")"
  dpkg-deb -I "$deb" control >"$work/control"
  dpkg-deb -c "$deb" | awk '{print $6}' | sed 's,^\./,,' >"$work/contents"
  grep -q '^Section: games$' "$work/control" || fail "not in section games"
  for dep in 'timgm6mb-soundfont | fluid-soundfont-gm | musescore-general-soundfont' fonts-ipafont-gothic \
             fonts-ipafont-mincho libfluidsynth3 qt6-wayland libqt6widgets6 libsdl2-mixer-2.0-0; do
    grep '^Depends:' "$work/control" | grep -qF "$dep" || fail "Depends lacks $dep"
  done
  for f in usr/share/doc/kezora/copyright usr/share/doc/kezora/changelog.Debian.gz \
           usr/share/man/man6/kezora.6.gz usr/share/kezora/Kez.htm usr/share/kezora/KEZ_M0.mid; do
    grep -qx "$f" "$work/contents" || fail "the package lacks /$f"
  done
  # The developer's tree lays the program in bin/; make package puts it in
  # games/ as Debian keeps games, so these two only hold for the latter.
  suppress=()
  if grep -qx 'usr/bin/kezora' "$work/contents"; then
    suppress=(--suppress-tags package-section-games-but-contains-no-game,package-section-games-but-has-usr-bin)
  fi
  rc=0
  lintian "${suppress[@]}" "$deb" >"$work/lintian.log" 2>&1 || rc=$?
  cat "$work/lintian.log"
  [ $rc -le 1 ] || fail "lintian could not check the package (exit $rc)"
  if grep -q '^E: ' "$work/lintian.log"; then fail "lintian reports errors"; fi
  say "lintian finds no errors"
  ;;
*)
  fail "unknown mode $mode (install or deb)"
  ;;
esac
