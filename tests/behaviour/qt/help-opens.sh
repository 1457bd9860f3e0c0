#!/usr/bin/env bash
# F1 as a user presses it, in the real program on a virtual X display. With a recording xdg-open
# first on the PATH: F1 in the main window and in the About box hands the opener the help page's
# file:// URL at that window's section, and the page has both sections. The page is found beside a
# copy of the program in a folder whose name has a space, a '#' and an accented letter, and the
# URL spells that folder correctly. With no opener, or no page, F1 says "Failed to launch help."
# in a box titled with the application's name and starts nothing; so it does when the opener
# fails (xdg-open with no browser for the page), but not for an opener that keeps running (one
# that runs the browser itself and waits for it).
# Usage: help-opens.sh path/to/tablespin [path/to/the/page/it/must/open]
set -euo pipefail
source "$(dirname "$0")/../../support/tablespin-window.sh"

if [[ ${1:-} != --inside ]]; then
  exe=$(realpath "$1")
  exec "$(dirname "$0")/../../support/on-virtual-display.sh" "$0" --inside "$exe" ${2:+"$(realpath "$2")"}
fi
exe=$2
wanted_page=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/opener" "$work/no-opener" "$work/failing-opener" "$work/lasting-opener" "$work/list"
log=$work/opened.log
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' "$log" > "$work/opener/xdg-open"
# As xdg-open ends where it finds no browser for the page.
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\necho "xdg-open: no method available for opening $1" >&2\nexit 3\n' \
  "$log" > "$work/failing-opener/xdg-open"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\necho $$ > "%s"\nexec sleep 30 >/dev/null 2>&1\n' \
  "$log" "$work/lasting.pid" > "$work/lasting-opener/xdg-open"
chmod +x "$work"/*opener/xdg-open
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# start EXE PATH: starts the program with that PATH in the list's folder; sets pid and win.
start() {
  (cd "$work/list" && PATH=$2 XDG_RUNTIME_DIR=$work exec "$1") &
  pid=$!
  win=$(tablespin_window 100) || { echo "FAIL: no window titled Tablespin appeared"; kill "$pid"; exit 1; }
  xdotool windowfocus --sync "$win"
}
# stop: closes the main window with Esc and waits for the program to end.
stop() {
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  xdotool key Escape
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill "$pid" 2>/dev/null && fail "Esc did not close the program"
  wait "$pid" || true
}
# window_titled TITLE [SECONDS]: the id of a visible window whose title is exactly TITLE, other
# than the main window, within SECONDS (ten unless given); empty if none.
window_titled() {
  for _ in $(seq $((${2:-10} * 10))); do
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true); do
      [[ $id != "$win" && $(xdotool getwindowname "$id") == "$1" ]] && { echo "$id"; return; }
    done
    sleep 0.1
  done
}
# opened_after N: waits up to ten seconds for the opener's log to hold more than N lines.
opened_after() {
  for _ in $(seq 100); do
    [[ $(wc -l < "$log" 2>/dev/null || echo 0) -gt $1 ]] && return 0
    sleep 0.1
  done
  return 1
}
# press_f1_in_about: opens the About box from the window's menu (Shift+F10, then its entry's
# letter) and presses F1 there; sets about.
press_f1_in_about() {
  xdotool key shift+F10
  sleep 0.3
  xdotool key a
  about=$(window_titled "About Tablespin")
  [[ -n $about ]] || { fail "the About box did not open"; return; }
  xdotool windowfocus --sync "$about"
  xdotool key F1
}

# The program where it is: the two sections of its page.
start "$exe" "$work/opener:$PATH"
xdotool key F1
opened_after 0 || fail "F1 in the main window started no opener"
press_f1_in_about
opened_after 1 || fail "F1 in the About box started no opener"
[[ -n $(window_titled tablespin 1) ]] && fail "a message box came with an opener and a page"
xdotool key Escape
stop
mapfile -t urls < "$log"
echo "opened: ${urls[*]}"
[[ ${#urls[@]} -eq 2 ]] || fail "expected two URLs, got ${#urls[@]}"
[[ ${urls[0]:-} == file://*#0x20066 ]] || fail "main window: not the page's section 0x20066: ${urls[0]:-}"
[[ ${urls[1]:-} == file://*#0x20064 ]] || fail "About box: not the page's section 0x20064: ${urls[1]:-}"
page=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.unquote(urllib.parse.urlsplit(sys.argv[1]).path))' "${urls[0]:-}")
[[ -f $page ]] || fail "the URL names no file: $page"
[[ -z $wanted_page || $page == "$wanted_page" ]] || fail "opened $page, not $wanted_page"
for section in 0x20066 0x20064 0x20067; do  # each dialog's: main, About, Fair Picks
  grep -q "<section id=\"$section\">" "$page" || fail "the page has no section $section"
done

# A copy beside its page in a folder with a space, a '#' and an accent: the URL is that folder's.
odd="$work/Café #1 dir"
mkdir "$odd"
cp "$exe" "$odd/tablespin"
cp "$page" "$odd/help.html"
: > "$log"
start "$odd/tablespin" "$work/opener:$PATH"
xdotool key F1
opened_after 0 || fail "F1 beside a page in an odd folder started no opener"
stop
expected=$(python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).as_uri())' "$odd/help.html")#0x20066
[[ $(head -n 1 "$log") == "$expected" ]] || fail "odd folder: got $(head -n 1 "$log"), want $expected"

# An opener that keeps running past the program's wait for it: no box.
start "$exe" "$work/lasting-opener:$PATH"
: > "$log"
xdotool key F1
opened_after 0 || fail "lasting opener: F1 started no opener"
[[ -n $(window_titled tablespin 4) ]] && fail "lasting opener: a box came while the opener ran"
kill "$(cat "$work/lasting.pid")" 2>/dev/null || fail "lasting opener: it did not run on"
stop

# An opener that fails, no opener on the PATH, then no page: the message; an opener is started
# for the failing one only.
for situation in failing-opener no-opener no-page; do
  case $situation in
    failing-opener) start "$exe" "$work/failing-opener:$PATH" ;;
    no-opener) start "$exe" "$work/no-opener" ;;
    no-page) rm "$odd/help.html"; start "$odd/tablespin" "$work/opener:$PATH" ;;
  esac
  : > "$log"
  xdotool key F1
  box=$(window_titled tablespin)
  [[ -n $box ]] || fail "$situation: F1 showed no box titled tablespin"
  if [[ $situation == failing-opener ]]; then
    [[ -s $log ]] || fail "$situation: the opener was not started"
  else
    [[ -s $log ]] && fail "$situation: an opener was started: $(cat "$log")"
  fi
  if [[ -n $box ]]; then
    xdotool windowfocus --sync "$box"
    xdotool key Return
  fi
  stop
  echo "$situation: box ${box:-none}"
done
[[ $failed -eq 0 ]] && echo PASS
exit $failed
