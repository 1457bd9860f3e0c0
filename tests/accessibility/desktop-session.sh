# Sourced by the accessibility tests: the desktop a screen reader runs in, and the program in it.
# The caller runs as CALLER PROGRAM; desktop_session_enter then runs it again as
# CALLER --session PROGRAM WORK inside a virtual X display and a private D-Bus session with a
# home, runtime directory and configuration of its own (settings kept in memory), and leaves the
# first run with the second's status.
source "$(dirname "${BASH_SOURCE[0]}")/../support/tablespin-window.sh"

# Outside the session (no --session argument): starts it and does not return.
desktop_session_enter() {
  local caller=$1 exe work status=0
  exe=$(realpath "$2")
  work=$(mktemp -d)
  mkdir -m 700 "$work/home" "$work/runtime"
  HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config GSETTINGS_BACKEND=memory \
    "$(dirname "${BASH_SOURCE[0]}")/../support/on-virtual-display.sh" \
    dbus-run-session -- "$caller" --session "$exe" "$work" 2> >(grep -v '^dbus-daemon' >&2) || status=$?
  rm -rf "$work"
  exit "$status"
}

# What a desktop does when a screen reader starts: the accessibility bus reports itself enabled,
# and the bus and its registry already run when a program starts. Sets a11y_bus to its address,
# which the tools of the test are told: they would otherwise look on the display first, where a
# session that had the same display number before may have left its own.
desktop_session_accessibility_on() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
  a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
  dbus-send --bus="$a11y_bus" --print-reply --dest=org.a11y.atspi.Registry /org/a11y/atspi/registry \
    org.freedesktop.DBus.Peer.Ping >/dev/null
}

# Starts the program EXE in WORK/list on the list Deli, Noodle Bar, Taqueria and waits for its
# window. Sets program_pid and program_window; fails the test when no window appears.
desktop_session_start_program() {
  local exe=$1 work=$2 started=$SECONDS
  mkdir "$work/list"
  printf '[Restaurants]\nItems=Deli,Noodle Bar,Taqueria\n' > "$work/list/tablespin.ini"
  (cd "$work/list" && exec "$exe") > "$work/program.log" 2>&1 &
  program_pid=$!
  if ! program_window=$(tablespin_window 600); then
    echo "FAIL: no window titled Tablespin appeared"
    cat "$work/program.log"
    kill "$program_pid" 2>/dev/null
    exit 1
  fi
  echo "window after $((SECONDS - started)) s"
}

# Closes the program with Esc, and answers the save question with the key ANSWER when given;
# false, with its output, when it does not end with status 0.
# Usage: desktop_session_quit_program WORK [ANSWER]
desktop_session_quit_program() {
  local work=$1 answer=${2:-} exit_status=0
  xdotool windowfocus --sync "$program_window" key Escape
  if [[ -n $answer ]]; then
    for _ in $(seq 50); do
      [[ -n $(xdotool search --onlyvisible --name '^Decision Time$' 2>/dev/null) ]] && break
      sleep 0.1
    done
    sleep 0.5
    xdotool key "$answer"  # to the question, which has taken the keyboard
  fi
  for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
  kill "$program_pid" 2>/dev/null && echo "FAIL: Esc did not close the program"
  wait "$program_pid" || exit_status=$?
  if [[ $exit_status -ne 0 ]]; then
    echo "FAIL: the program ended with status $exit_status"
    sed 's/^/  program: /' "$work/program.log"
    return 1
  fi
}
