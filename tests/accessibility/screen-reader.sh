#!/usr/bin/env bash
# The real program as a screen reader meets it: on a virtual X display, in a private D-Bus session
# with the accessibility bus switched on (as a desktop does when a screen reader runs), the program
# starts on a list of three names; check-tree.py reads its window through AT-SPI, spins, and checks
# the announcement of the winner. Then Esc closes the program, which must end with status 0.
# Usage: screen-reader.sh path/to/tablespin
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop-session.sh"
[[ ${1:-} == --session ]] || desktop_session_enter "$0" "$1"
exe=$2
work=$3

desktop_session_accessibility_on
desktop_session_start_program "$exe" "$work"
trap 'kill "$program_pid" 2>/dev/null || true' EXIT
# No window manager runs here: the window takes the keyboard focus by hand (Enter then spins).
xdotool windowfocus --sync "$program_window"

status=0
# A spin lasts up to 52 seconds; the wait is a hang guard.
AT_SPI_BUS_ADDRESS=$a11y_bus "$here/check-tree.py" 120 || status=1
desktop_session_quit_program "$work" || status=1
[[ $status -eq 0 ]] && echo "PASS"
exit $status
