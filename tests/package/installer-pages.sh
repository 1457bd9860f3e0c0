#!/usr/bin/env bash
# Pictures of the setup program's pages as a person meets them, under Wine on a virtual display:
# double-clicked (no options), each page shot with ImageMagick's `import -window root` and the
# next one reached with the keyboard as a person would (Enter: Next, I Agree, Finish).
# Usage: installer-pages.sh Tablespin-<version>-setup.exe FOLDER
# Writes FOLDER/installer-1-welcome.png, -2-licence, -3-progress, -4-finished.
set -euo pipefail
setup=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
xvfb=""
cleanup() {
  timeout 30 wineserver -k >/dev/null 2>&1 || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
wine=/usr/lib/wine/wine64
[[ -x $wine ]] || wine=wine
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
timeout 180 "$wine" wineboot --init >/dev/null 2>&1
timeout 120 wineserver -w
# Wine's own desktop draws the frames, as Windows would.
"$wine" explorer /desktop=setup,800x600 "$setup" >/dev/null 2>&1 &
window() { xdotool search --name "^Tablespin Setup" 2>/dev/null | head -n 1; }
page() {  # page NAME: waits for the page to settle, then shoots the screen
  sleep 2
  import -window root "$out/installer-$1.png"
}
for _ in $(seq 300); do [[ -n $(window) ]] && break; sleep 0.1; done
page 1-welcome
xdotool key Return
page 2-licence
xdotool key Return
sleep 2
page 3-progress
xdotool key Return
page 4-finished
# Finish without starting the program.
xdotool key space Return
timeout 60 wineserver -w || true
ls "$out"/installer-*.png
