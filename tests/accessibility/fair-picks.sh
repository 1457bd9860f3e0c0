#!/usr/bin/env bash
# The Fair Picks dialog as a screen reader meets it: the real program on a list whose section has
# a place out today and a pick of yesterday, in the desktop session of screen-reader.sh; the
# dialog is opened from the system menu's stand-in by keyboard, check-fair-picks.py reads it
# through AT-SPI, then Esc closes it and Esc the program, which must end with status 0.
# Usage: fair-picks.sh path/to/tablespin
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop-session.sh"
[[ ${1:-} == --session ]] || desktop_session_enter "$0" "$1"
exe=$2
work=$3

desktop_session_accessibility_on
desktop_session_start_program "$exe" "$work"
trap 'kill "$program_pid" 2>/dev/null || true' EXIT
# The dialog reads the section as it opens.
today=$(date +%F)
yesterday=$(date -d yesterday +%F)
printf '\n[Fair Picks]\nPicks=%s Deli\nOut=%s Noodle Bar\n' "$yesterday" "$today" >> "$work/list/tablespin.ini"
# No window manager runs here: the window takes the keyboard focus by hand. The menu's entries
# from the keyboard: Close first, then (upwards, round from the top) About, then Fair Picks.
xdotool windowfocus --sync "$program_window" key shift+F10
sleep 0.5
xdotool key Up Up Return

status=0
AT_SPI_BUS_ADDRESS=$a11y_bus "$here/check-fair-picks.py" 30 "Noodle Bar" "$yesterday Deli" || status=1
dialog=$(xdotool search --onlyvisible --name '^Fair Picks$' | head -n 1 || true)
[[ -n $dialog ]] && xdotool windowfocus --sync "$dialog" key Escape
sleep 0.5
desktop_session_quit_program "$work" || status=1
[[ $status -eq 0 ]] && echo "PASS"
exit $status
