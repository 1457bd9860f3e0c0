#!/usr/bin/env bash
# Starts weston's headless compositor in a runtime directory of its own and the program (with its
# command seam) natively on it, in a fresh directory with a list file. The main window, the About
# box and an owned message box, in turn: each must be mapped as a Wayland window of the program's
# own process, asked to show maximised the way the title bar's maximise button asks, and then be
# mapped still, at the size it had, with the program running. Closing the main window must then
# end the program with status 0, no protocol error, and the list file as it was.
# Usage: wayland-maximise.sh path/to/tablespin_probe
set -euo pipefail

probe=$(realpath "$1")
work=$(mktemp -d)
probe_pid=""
weston_pid=""
# Ends what this script started, by process id: the program, then the compositor (whose own
# clients end with it).
stop() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
}
cleanup() {
  set +e
  exec 3>&-
  [[ -n $probe_pid ]] && stop "$probe_pid"
  [[ -n $weston_pid ]] && stop "$weston_pid"
  wait
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- program's errors:"; cat "$work/probe.err" 2>/dev/null || true
  exit 1
}

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=wayland-test
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 \
  --idle-time=0 --debug >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] && break
  sleep 0.1
done
[[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] || { cat "$work/weston.log"; fail "weston did not start"; }

cd "$work"
printf '[Restaurants]\nItems=Deli,Noodle Bar,Pizza\n' > tablespin.ini
cp tablespin.ini before.ini
mkfifo commands
QT_QPA_PLATFORM=wayland "$probe" <commands >probe.out 2>probe.err &
probe_pid=$!
exec 3>commands
send() { echo "$1" >&3; }
alive() { kill -0 "$probe_pid" 2>/dev/null; }

# "WIDTHxHEIGHT" of the mapped top-level window of the program titled $1, from weston's own
# scene graph; nothing when there is none.
window_size() {
  weston-debug scene-graph 2>/dev/null | awk -v owner="PID $probe_pid," -v title="top-level window '$1'" '
    index($0, owner) && index($0, title) { found = 1; next }
    found && /position:/ { gsub(/[(),]/, " "); print ($5 - $2) "x" ($6 - $3); exit }'
}
wait_for_window() {
  local size=""
  for _ in $(seq 100); do
    size=$(window_size "$1")
    [[ -n $size ]] && break
    alive || break
    sleep 0.1
  done
  echo "$size"
}
wait_until_gone() {
  for _ in $(seq 50); do
    [[ -z $(window_size "$1") ]] && return 0
    sleep 0.1
  done
  fail "the window '$1' did not close"
}

# The window titled $1 survives being maximised, at its own size.
check_maximise() {
  local before after
  before=$(wait_for_window "$1")
  [[ -n $before ]] || fail "no Wayland window titled '$1' appeared"
  send maximise
  sleep 1  # the compositor's answer and the program's next frame
  alive || fail "the program ended when '$1' was maximised"
  after=$(wait_for_window "$1")
  [[ -n $after ]] || fail "'$1' was not shown again after being maximised"
  [[ $after == "$before" ]] || fail "'$1' changed its size from $before to $after"
  echo "'$1': $before, the same after being maximised"
}

check_maximise "Tablespin"
send about
check_maximise "About Tablespin"
send close
wait_until_gone "About Tablespin"
send box
check_maximise "User Headspace Error"
send close
wait_until_gone "User Headspace Error"
check_maximise "Tablespin"

send close
for _ in $(seq 50); do
  alive || break
  sleep 0.1
done
alive && fail "closing the main window did not end the program"
status=0
wait "$probe_pid" || status=$?
probe_pid=""
[[ $status -eq 0 ]] || fail "the program ended with status $status"
! grep -q "Protocol error" probe.err || fail "a Wayland protocol error"
cmp -s tablespin.ini before.ini || fail "the list file changed"
echo "PASS"
