#!/usr/bin/env bash
# Keys typed ahead of the window's menu and of the box it opens are theirs on a Wayland compositor:
# weston runs nested on a virtual X display, where xdotool types into it, and the real program runs
# natively on weston. Shift+F10, an entry, Return and Esc typed at once, 0, 2 and 5 ms apart, 30
# rounds (Up comes round to About, the last entry, Down goes from Close to Fair Picks): each time
# the menu takes the entry and the Return (no spin, no Close), the box opens and the Esc closes it,
# and the main window stays. Weston refuses the menu's grab when the keys come this fast, and the
# compositor sends the Esc to the main window until the box has the keyboard.
# Usage: wayland-typed-ahead.sh path/to/tablespin
set -euo pipefail

if [[ ${1:-} != --inside ]]; then
  exe=$(realpath "$1")
  exec "$(dirname "$0")/../support/on-virtual-display.sh" "$0" --inside "$exe"
fi
exe=$2
work=$(mktemp -d)
pid=""
weston_pid=""
cleanup() {
  set +e
  [[ -n $pid ]] && kill "$pid" 2>/dev/null
  [[ -n $weston_pid ]] && kill "$weston_pid" 2>/dev/null
  wait
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- program's errors:"; cat "$work/program.err" 2>/dev/null; exit 1; }

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=wayland-keys
weston --backend=x11-backend.so --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 \
  --idle-time=0 --debug >"$work/weston.log" 2>&1 &
weston_pid=$!
# weston's own window on the X display takes the keyboard; the pointer stays off the program.
output=""
for _ in $(seq 100); do
  output=$(xdotool search --classname '^weston-1$' 2>/dev/null | head -n 1 || true)
  [[ -n $output && -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] && break
  sleep 0.1
done
[[ -n $output ]] || { cat "$work/weston.log"; fail "weston did not start"; }
sleep 0.5
xdotool windowfocus --sync "$output"
xdotool mousemove 1000 760

cd "$work"
printf '[Restaurants]\nItems=Deli,Taqueria\n' > tablespin.ini
# titles: the titles of the program's mapped top-level windows, one a line, from weston's scene graph.
titles() {
  weston-debug scene-graph 2>/dev/null | grep -F "PID $pid," | sed -n "s/.*top-level window '\([^']*\)'.*/\1/p"
}
shown() { titles | grep -qxF "$1"; }
start_program() {
  QT_QPA_PLATFORM=wayland "$exe" 2>>program.err &
  pid=$!
  for _ in $(seq 100); do
    shown Tablespin && break
    sleep 0.1
  done
  shown Tablespin || fail "no Wayland window titled Tablespin appeared"
  sleep 0.5
}
# close_others: Esc until only the main window is left.
close_others() {
  for _ in 1 2 3; do
    [[ -z $(titles | grep -vxF Tablespin) ]] && return 0
    xdotool key Escape
    sleep 0.5
  done
}

start_program
lost=()
entries=(Up Down)
delays=(0 2 5)
for round in $(seq 30); do
  delay=${delays[round % 3]}
  entry=${entries[round % 2]}
  xdotool key --delay "$delay" shift+F10 "$entry" Return Escape
  sleep 0.7
  what=""
  if ! kill -0 "$pid" 2>/dev/null; then
    what="the program ended"
    wait "$pid" || true
    start_program
  elif [[ -n $(titles | grep -vxF Tablespin) ]]; then
    what="left open: $(titles | grep -vxF Tablespin | paste -sd,)"
    close_others
  fi
  [[ -z $what ]] || lost+=("$entry at $delay ms: $what")
done
[[ ${#lost[@]} -eq 0 ]] || fail "typed-ahead keys missed their window in ${#lost[@]} of 30 rounds: $(printf '%s; ' "${lost[@]}")"
echo PASS
