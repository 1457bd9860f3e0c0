#!/usr/bin/env bash
# The real program as a screen reader meets it: on a virtual X display, in a private D-Bus session
# with the accessibility bus switched on (as a desktop does when a screen reader runs), the program
# starts on a list of three names; check-tree.py reads its window through AT-SPI, spins, and checks
# the announcement of the winner. Then Esc closes the program, which must end with status 0.
# Usage: screen-reader.sh path/to/tablespin
set -euo pipefail

if [[ ${1:-} != --session ]]; then
  exe=$(realpath "$1")
  work=$(mktemp -d)
  trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
  [[ -s $work/display ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
  # A home, runtime and configuration of the session's own; settings kept in memory.
  mkdir -m 700 "$work/home" "$work/runtime"
  DISPLAY=:$(cat "$work/display") HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config \
    GSETTINGS_BACKEND=memory dbus-run-session -- "$0" --session "$exe" "$work" 2> >(grep -v '^dbus-daemon' >&2)
  exit $?
fi
exe=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)
# What a desktop does when a screen reader starts: the accessibility bus reports itself enabled.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
# And, as there, the accessibility bus and its registry already run when the program starts.
a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
dbus-send --bus="$a11y_bus" --print-reply --dest=org.a11y.atspi.Registry /org/a11y/atspi/registry \
  org.freedesktop.DBus.Peer.Ping >/dev/null

mkdir "$work/list"
cd "$work/list"
printf '[Restaurants]\nItems=Deli,Noodle Bar,Taqueria\n' > tablespin.ini
started=$SECONDS
"$exe" > "$work/program.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
win=""
for _ in $(seq 600); do
  win=$(xdotool search --onlyvisible --name '^Tablespin$' 2>/dev/null | head -n 1 || true)
  [[ -n $win ]] && break
  sleep 0.1
done
[[ -n $win ]] || { echo "FAIL: no window titled Tablespin appeared"; cat "$work/program.log"; exit 1; }
echo "window after $((SECONDS - started)) s"
# No window manager runs here: the window takes the keyboard focus by hand (Enter then spins).
xdotool windowfocus --sync "$win"

status=0
# A spin lasts up to 52 seconds; the wait is a hang guard.
# The reader is told this session's accessibility bus: it would otherwise look on the display
# first, where a session that had the same display number before may have left its own.
AT_SPI_BUS_ADDRESS=$a11y_bus "$here/check-tree.py" 120 || status=1

xdotool windowfocus --sync "$win"
xdotool key Escape
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
exit_status=0
wait "$pid" || exit_status=$?
[[ $exit_status -eq 0 ]] || { echo "FAIL: the program ended with status $exit_status"; sed 's/^/  program: /' "$work/program.log"; status=1; }
[[ $status -eq 0 ]] && echo "PASS"
exit $status
