#!/usr/bin/env bash
# The real program with the real screen reader: Debian's Orca, its speech and braille off and
# every utterance written to its debug log, in a desktop session of its own (a virtual X display,
# openbox, a private D-Bus session with the accessibility bus on). orca-speaks.py works the
# program from the keyboard and reads what Orca said. Then Esc and No to the save question close
# the program, which must end with status 0. Every wait is bounded, so a reader that hangs fails the test instead of holding it.
# Usage: orca.sh path/to/tablespin
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop-session.sh"
[[ ${1:-} == --session ]] || desktop_session_enter "$0" "$1"
exe=$2
work=$3

openbox_pid=""
orca_pid=""
program_pid=""
# Ends what this script started, by process id, the hard way when it does not end in 5 s
# (Orca never ends on a signal while it waits for events; its log is whole all the same).
stop() {
  [[ -n $1 ]] || return 0
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  { kill -KILL "$1" && wait "$1"; } 2>/dev/null || true
}
trap 'stop "$program_pid"; stop "$orca_pid"; stop "$openbox_pid"' EXIT

desktop_session_accessibility_on
openbox > "$work/openbox.log" 2>&1 &
openbox_pid=$!

AT_SPI_BUS_ADDRESS=$a11y_bus "$here/orca-line-log.py" -d speech -d braille --debug-file "$work/orca.log" \
  > "$work/orca.out" 2>&1 &
orca_pid=$!
# Orca is ready once it listens for the window events, the last it asks for.
ready=""
for _ in $(seq 300); do
  if dbus-send --bus="$a11y_bus" --print-reply --dest=org.a11y.atspi.Registry /org/a11y/atspi/registry \
      org.a11y.atspi.Registry.GetRegisteredEvents 2>/dev/null | grep -q 'Window:Destroy'; then
    ready=1
    break
  fi
  sleep 0.1
done
if [[ -z $ready ]]; then
  echo "FAIL: Orca did not start"
  cat "$work/orca.out"
  exit 1
fi
sleep 1  # its keyboard listener comes just after

opened=$(date +%s.%N)
desktop_session_start_program "$exe" "$work"

status=0
# Two spins of up to 52 seconds each; the checker's waits are hang guards.
AT_SPI_BUS_ADDRESS=$a11y_bus timeout -k 5 200 "$here/orca-speaks.py" drive "$work/timeline.json" "$opened" || status=1
desktop_session_quit_program "$work" n || status=1  # No: the list was changed
if [[ $status -eq 0 ]]; then
  "$here/orca-speaks.py" check "$work/timeline.json" "$work/orca.log" || status=1
fi
[[ $status -eq 0 ]] && echo "PASS"
exit $status
