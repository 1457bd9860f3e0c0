#!/usr/bin/python3
"""What Orca says while the program is worked from the keyboard, in two runs.
  orca-speaks.py drive TIMELINE OPENED
                                  presses the keys, waits for each spin's end through AT-SPI, and
                                  writes when each step began and ended, with the winners (OPENED:
                                  when the program was started, in seconds since the epoch)
  orca-speaks.py check TIMELINE LOG
                                  reads Orca's debug log and checks what it said in each step
Steps: a spin from the Spin button; a spin with Final checked (Alt+F); Tab, to the list (Spin is
disabled then); Alt+R, which removes the selected name, the winner; Shift+Tab back to the name box
after a name is typed and Tab, which selects it all; Alt+A;
Shift+F10, the window's menu, then Esc; the About box, from that menu, then Esc."""
import json
import re
import subprocess
import sys
import time

from a11y_checks import check, failures, find_window

NAMES = ["Deli", "Noodle Bar", "Taqueria"]
ADDED = "Pho House"
# The About box's lines, each of which Orca reads as the box opens.
ABOUT_LINES = ["Tablespin Version", "Settles where the group goes for lunch.", "Free to use and share.",
               "By the Tablespin developers."]
SPIN_TIMEOUT = 75  # a spin lasts up to 52 seconds
def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def drive(timeline_path, opened):
    import pyatspi
    from gi.repository import GLib

    def find_field(timeout):
        # The winner field, after the nine controls before it.
        window = find_window(timeout, children=10)
        return window[9] if window is not None else None

    def spin(field):
        """Presses Enter and waits for the winner field to be given a name; returns it, or None."""
        winner = []
        loop = GLib.MainLoop()

        def on_name(event):
            if event.source == field and event.source.name.strip():
                winner.append(event.source.name)
                loop.quit()

        pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
        GLib.timeout_add(100, lambda: key("Return") and False)
        GLib.timeout_add_seconds(SPIN_TIMEOUT, loop.quit)
        loop.run()
        pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
        return winner[-1] if winner else None

    steps = []

    def step(name, act, settle):
        start = time.time()
        result = act()
        time.sleep(settle)  # what Orca says just after: the list reports where it rests 1.5 s after a spin
        steps.append({"step": name, "start": start, "end": time.time(), "winner": result})
        return result

    field = find_field(30)
    if field is None:
        print("FAIL no window Tablespin in the AT-SPI tree")
        return 1
    time.sleep(2)  # Orca presents the new window
    steps.append({"step": "opening", "start": opened, "end": time.time(), "winner": None})
    first = step("spin", lambda: spin(field), 4)
    key("alt+f")
    time.sleep(1)
    second = step("spin with Final", lambda: spin(field), 4)
    step("Tab", lambda: key("Tab") or second, 3)
    step("Alt+R", lambda: key("alt+r") or second, 3)
    key("alt+n")
    subprocess.run(["xdotool", "type", "--delay", "50", ADDED], check=True)
    time.sleep(2)  # Orca echoes the typing before the step begins
    key("Tab")
    time.sleep(1)
    step("Shift+Tab", lambda: key("shift+Tab") or ADDED, 2)  # back to the name box, its text selected
    step("Alt+A", lambda: key("alt+a") or ADDED, 3)
    step("Shift+F10", lambda: key("shift+F10"), 3)
    key("Escape")
    time.sleep(1)
    key("shift+F10")
    time.sleep(1)
    step("About", lambda: key("a"), 3)
    key("Escape")
    time.sleep(1)
    with open(timeline_path, "w") as out:
        json.dump(steps, out)
    check(first is not None and second is not None, f"both spins ended: {first!r}, {second!r}")
    return 1 if failures else 0


UTTERANCE = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s*\{")


def utterances(log_path):
    """(seconds of the day, text) of every utterance in the log."""
    said = []
    with open(log_path, errors="replace") as log:
        for line in log:
            match = UTTERANCE.match(line)
            if match:
                hours, minutes, seconds, text = match.groups()
                said.append((int(hours) * 3600 + int(minutes) * 60 + float(seconds), text))
    return said


def within(said, step):
    """What was said from the step's start to its end (on the log's clock, the local time of day)."""
    def of_day(t):
        local = time.localtime(t)
        return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + (t % 1)
    start, length = of_day(step["start"]), step["end"] - step["start"]
    return [text for at, text in said if 0 <= (at - start) % 86400 <= length]


def names_in(text):
    return [name for name in NAMES if name in text]


def check_spin(said, step):
    winner = step["winner"]
    named = [text for text in said if names_in(text)]
    check(winner in NAMES, f"{step['step']}: the winner {winner!r}")
    check(0 < len(named) <= 3, f"{step['step']}: {len(named)} utterances with a name, at most 3: {named}")
    check(len(named) > 0 and names_in(named[-1]) == [winner],
          f"{step['step']}: the last name spoken is the winner's: {named[-1:]}")


def check_named_once(said, name, change):
    """The name is said once, with what happened to it; nothing else of the list is read meanwhile."""
    named = [text for text in said if name in text]
    check(len(named) == 1 and change in named[0], f"{name!r} said once, {change}: {named}")
    others = [text for text in said if any(other in text for other in NAMES + [ADDED] if other != name)]
    check(others == [], f"no other name is said: {others}")


def check_log(timeline_path, log_path):
    with open(timeline_path) as timeline:
        steps = json.load(timeline)
    said = utterances(log_path)
    for step in steps:
        during = within(said, step)
        print(f"{step['step']}: Orca said {during}")
        if step["step"] == "opening":
            check(any("Spin The Tablespin" in text for text in during), "Orca read the window as it opened")
        elif step["step"].startswith("spin"):
            check_spin(during, step)
        elif step["step"] == "Tab":
            lists = [i for i, text in enumerate(during) if "Restaurant List" in text]
            check(len(lists) > 0, "Tab: Orca names the list")
            rows = [text for text in during[lists[0] + 1:] if step["winner"] in text] if lists else []
            check(len(rows) > 0, f"Tab: and then its selected row, {step['winner']!r}")
        elif step["step"] == "Shift+Tab":
            check(any(f"{step['winner']} selected" in text for text in during),
                  f"Shift+Tab: Orca reads the whole selection, {step['winner']!r} selected")
        elif step["step"] in ("Alt+R", "Alt+A"):
            check_named_once(during, step["winner"], "removed" if step["step"] == "Alt+R" else "added")
        elif step["step"] == "Shift+F10":
            check(any(text.startswith("Close") for text in during), "Shift+F10: Orca reads the menu's first entry, Close")
        elif step["step"] == "About":
            for line in ABOUT_LINES:
                check(any(line in text for text in during), f"About: Orca reads {line!r}")
    return 1 if failures else 0


if __name__ == "__main__":
    if sys.argv[1] == "drive":
        sys.exit(drive(sys.argv[2], float(sys.argv[3])))
    sys.exit(check_log(sys.argv[2], sys.argv[3]))
