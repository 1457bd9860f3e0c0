#!/usr/bin/env bash
# Starts the real program as a user would, on a virtual X display and in a fresh directory with a
# list file, checks that its main window appears mapped with its title and that the tone player
# then loads its sound library without waiting for input, then closes it with Esc and checks that the process ended and
# left the list file as it was.
# Usage: window-appears.sh path/to/tablespin
set -euo pipefail
source "$(dirname "$0")/../../support/tablespin-window.sh"

if [[ ${1:-} != --inside ]]; then
  exe=$(realpath "$1")
  exec "$(dirname "$0")/../../support/on-virtual-display.sh" "$0" --inside "$exe"
fi
exe=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf '[Restaurants]\nItems=Deli,Noodle Bar\n' > tablespin.ini
cp tablespin.ini before.ini

XDG_RUNTIME_DIR=$work "$exe" &
pid=$!
if ! win=$(tablespin_window 100); then
  echo "FAIL: no window titled Tablespin appeared"
  kill "$pid" 2>/dev/null || true
  exit 1
fi
xwininfo -id "$win" | grep -q "Map State: IsViewable" || { echo "FAIL: window not viewable"; exit 1; }
echo "window $win: $(xwininfo -id "$win" | grep -E 'Width|Height' | tr -s ' ' | tr '\n' ' ')"
# Once the window is up the tone player gets ready for the first spin by itself, with no input.
for _ in $(seq 50); do
  grep -q 'libpulse' "/proc/$pid/maps" && break
  sleep 0.1
done
grep -q 'libpulse' "/proc/$pid/maps" || { echo "FAIL: the sound library was not loaded after the window appeared"; exit 1; }

# No window manager runs here: give the window the keyboard focus, then press Esc on the keyboard.
xdotool windowfocus --sync "$win"
xdotool key Escape
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: Esc did not close the program"
  kill "$pid"
  exit 1
fi
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || { echo "FAIL: the program ended with status $status"; exit 1; }
cmp -s tablespin.ini before.ini || { echo "FAIL: the list file changed"; exit 1; }
echo "PASS"
