#!/usr/bin/env bash
# Every box the real program opens takes the keyboard itself, on an X display with no window
# manager to give it: the keys pressed once it is up answer the box, never the main window behind.
# The main window is given the focus once, as a click would; after that only keys are pressed.
# - the About box, from the window's menu: Esc closes it, and the main window stays;
# - Shift+F10, an entry, Return, Esc typed at once (the menu, the entry that opens About or Fair
#   Picks, the box's Esc), 0 to 5 ms apart: the Esc is the box's, and the main window stays (30
#   rounds, with no window manager and again under openbox, whose focus comes later);
# - a refusal (Alt+A with the name box empty): Enter closes "Nothing to add.", and Spin is not pressed;
# - a refused name: once its box is closed the name is selected in the name box, and what is typed
#   replaces it;
# - after an Add the name box has the keyboard: a name typed in lower case presses no button
#   ("quinoa": q is Quit's letter, n No's);
# - the save question after an Add: Enter answers Yes, the list is saved and the program ends;
# - Esc and Enter typed at once, before the question is up: Enter answers it all the same.
# Usage: boxes-take-focus.sh path/to/tablespin
set -euo pipefail
source "$(dirname "$0")/../../support/tablespin-window.sh"

if [[ ${1:-} != --inside ]]; then
  exe=$(realpath "$1")
  exec "$(dirname "$0")/../../support/on-virtual-display.sh" "$0" --inside "$exe"
fi
exe=$2
work=$(mktemp -d)
openbox_pid=""
trap 'kill "$pid" $openbox_pid 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
printf '[Restaurants]\nItems=Deli,Taqueria\n' > tablespin.ini
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# visible_titled TITLE: the ids of the visible windows titled exactly TITLE.
visible_titled() {
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true); do
    [[ $(xdotool getwindowname "$id") == "$1" ]] && echo "$id"
  done
}
# wait_for TITLE: true once a window titled TITLE is visible (within ten seconds).
wait_for() {
  for _ in $(seq 100); do
    [[ -n $(visible_titled "$1") ]] && return 0
    sleep 0.1
  done
  return 1
}
# wait_gone TITLE: true once no window titled TITLE is visible (within five seconds).
wait_gone() {
  for _ in $(seq 50); do
    [[ -z $(visible_titled "$1") ]] && return 0
    sleep 0.1
  done
  return 1
}
# start_program: the program in the work folder, its window given the focus once.
start_program() {
  XDG_RUNTIME_DIR=$work "$exe" &
  pid=$!
  win=$(tablespin_window 100) || { echo "FAIL: no window titled Tablespin appeared"; exit 1; }
  xdotool windowfocus --sync "$win"
  sleep 0.3
}
# expect_end WHAT: the program ends within 5 seconds; else WHAT failed, and it is stopped.
expect_end() {
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$1"
    kill "$pid"
  fi
  wait "$pid" || true
}
# The pointer off every window, so that no keyboard focus follows it.
xdotool mousemove 0 0

start_program

# The About box, from the window's menu: its entry's letter, then Esc.
xdotool key shift+F10
sleep 0.3
xdotool key a
if wait_for "About Tablespin"; then
  sleep 0.3
  xdotool key Escape
  wait_gone "About Tablespin" || fail "Esc did not close the About box"
else
  fail "the About box did not open"
fi
kill -0 "$pid" 2>/dev/null || fail "Esc in the About box closed the program"

# typed_ahead WHERE: Shift+F10, an entry, Return and Esc typed at once, 30 times: Up comes round to
# About, the last entry, Down goes from Close to Fair Picks; 0, 2 and 5 ms between the keys. Each
# time the Esc must close the box, and the main window stay.
typed_ahead() {
  local lost=0 round entries=(Up Down) delays=(0 2 5)
  for round in $(seq 30); do
    xdotool key --delay "${delays[round % 3]}" shift+F10 "${entries[round % 2]}" Return Escape
    sleep 0.5
    if ! kill -0 "$pid" 2>/dev/null; then
      lost=$((lost + 1))
      wait "$pid" || true
      start_program
    elif [[ -n $(visible_titled "Decision Time") ]]; then
      lost=$((lost + 1))
      xdotool key Escape
      sleep 0.5
    elif ! { wait_gone "About Tablespin" && wait_gone "Fair Picks"; }; then
      lost=$((lost + 1))
      xdotool key Escape
      sleep 0.5
    fi
  done
  [[ $lost -eq 0 ]] || fail "a typed-ahead Esc missed its box in $lost of 30 rounds $1"
}

# The same keys typed at once, ahead of the menu and of the box.
typed_ahead "with no window manager"

# A refusal's box: Enter closes it, and does not press Spin behind it (two names: "Heads or Tails").
xdotool key alt+a
if wait_for "User Headspace Error"; then
  sleep 0.3
  xdotool key Return
  wait_gone "User Headspace Error" || fail "Enter did not close \"Nothing to add.\""
else
  fail "Alt+A with an empty box showed no refusal"
fi
sleep 0.5
[[ -z $(visible_titled "Heads or Tails") ]] || fail "Enter went to the main window"

# A refused name comes back selected: "Fish" typed over "Fish, Chips" is added.
xdotool key alt+n
xdotool type --delay 20 "Fish, Chips"
xdotool key alt+a
if wait_for "User Headspace Error"; then
  sleep 0.3
  xdotool key Return
  wait_gone "User Headspace Error" || fail "Enter did not close the comma's refusal"
  sleep 0.3
  xdotool type --delay 20 "Fish"
  xdotool key alt+a
else
  fail "a name with a comma was not refused"
fi

# After an Add, letters are typed into the name box: none of them presses a button.
xdotool key alt+n
xdotool type --delay 20 "Pho"
xdotool key alt+a
sleep 0.3
xdotool type --delay 20 "quinoa"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "letters typed after an Add ended the program"
[[ -z $(visible_titled "Decision Time") ]] || fail "letters typed after an Add pressed Quit"

# The save question: Enter answers Yes.
xdotool key Escape
if wait_for "Decision Time"; then
  sleep 0.3
  xdotool key Return
else
  fail "Esc after a change did not ask to save"
fi
expect_end "Enter did not answer the save question"
grep -q '^Items=Deli,Fish,Pho,Taqueria' tablespin.ini || fail "the list was not saved: $(cat tablespin.ini)"

# Esc and Enter typed ahead of the question: the Enter is the question's, not Spin's.
start_program
xdotool key alt+n
xdotool type --delay 20 "Ramen"
xdotool key alt+a
sleep 0.3
xdotool key Escape Return
expect_end "Enter typed ahead of the save question did not answer it"
grep -q '^Items=Deli,Fish,Pho,Ramen,Taqueria' tablespin.ini || fail "the typed-ahead Yes saved nothing: $(cat tablespin.ini)"

# Under openbox the box has the keyboard only once the window manager has given it.
openbox >/dev/null 2>&1 &
openbox_pid=$!
sleep 0.5
start_program
typed_ahead "under openbox"
xdotool key Escape
expect_end "Esc did not close the program under openbox"

[[ $failed -eq 0 ]] && echo PASS
exit $failed
