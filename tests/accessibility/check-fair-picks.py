#!/usr/bin/python3
"""Reads the Fair Picks dialog through AT-SPI, as a screen reader does: every control's role and
name, the places' names and check boxes (each a check box of the list), the recent picks.
Usage: check-fair-picks.py SECONDS OUT PICK  (how long to wait for the dialog; the one place out
today; the one recent pick's entry)."""
import sys

import pyatspi

from a11y_checks import check, failures, find_window

# Every control of the dialog in the tree's order: its role and its name.
CONTROLS = [
    ("check box", "Skip recent picks"),
    ("label", "Days, today included:"),
    ("text", "Days, today included:"),
    ("label", "Places out today:"),
    ("list", "Places out today:"),
    ("label", "Recent picks:"),
    ("list", "Recent picks:"),
    ("push button", "OK"),
    ("push button", "Cancel"),
]
PLACES = ["Deli", "Noodle Bar", "Taqueria"]


def main():
    timeout, out, pick = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    window = find_window(timeout, len(CONTROLS), "Fair Picks")
    if window is None:
        print("FAIL no window Fair Picks in the AT-SPI tree")
        return 1
    controls = list(window)
    roles = [c.getRoleName() for c in controls]
    check(roles == [role for role, _ in CONTROLS], f"roles {roles}")
    for control, (role, name) in zip(controls, CONTROLS):
        check(control.name == name, f"{role} named {control.name!r}, expected {name!r}")
    places = controls[4]
    names = [item.name for item in places]
    check(names == PLACES, f"the places: {names}")
    for item in places:
        # A check box, so that "not checked" is read too.
        check(item.getRoleName() == "check box", f"{item.name!r} is a {item.getRoleName()}")
        checked = item.getState().contains(pyatspi.STATE_CHECKED)
        check(checked == (item.name == out), f"{item.name!r} {'checked' if checked else 'not checked'}")
    recent = [item.name for item in controls[6]]
    check(recent == [pick], f"the recent picks: {recent}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
