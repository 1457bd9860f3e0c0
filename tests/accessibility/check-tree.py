#!/usr/bin/python3
"""Reads the running program's window through AT-SPI, as a screen reader does: every control's
role and name, the winner field's text and label; then presses Enter (a spin), waits for the
event that announces the winner (with no flood of the steps' selection events before it), and
reads the window again.
Usage: check-tree.py SECONDS  (how long to wait for the program and for the spin's end)."""
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from a11y_checks import check, failures, find_window

CAPTION = "Todays Selection Is..."
# Every control of the main window in the tree's order: its role and its name; None marks the
# winner field, whose name is its text.
CONTROLS = [
    ("push button", "Spin The Tablespin"),
    ("label", "Restaurant List"),
    ("list", "Restaurant List"),
    ("label", "New Restaurant"),
    ("text", "New Restaurant"),
    ("push button", "Add New Restaurant"),
    ("push button", "Remove Restaurant"),
    ("push button", "The Mystery Button"),
    ("push button", "Quit"),
    ("label", None),
    ("label", CAPTION),
    ("check box", "Final"),
]
def text_of(accessible):
    try:
        return accessible.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def labels_of(accessible):
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def check_window(window, winner, when):
    """The controls' roles and names; the winner field says `winner` and is labelled by the caption."""
    controls = list(window)
    roles = [c.getRoleName() for c in controls]
    check(roles == [role for role, _ in CONTROLS], f"{when}: roles {roles}")
    for control, (role, name) in zip(controls, CONTROLS):
        if name is not None:
            check(control.name == name, f"{when}: {role} named {control.name!r}, expected {name!r}")
    field = controls[CONTROLS.index(("label", None))]
    check(field.name == winner, f"{when}: winner field named {field.name!r}, expected {winner!r}")
    check(text_of(field) == winner, f"{when}: winner field's text {text_of(field)!r}, expected {winner!r}")
    check(labels_of(field) == [CAPTION], f"{when}: winner field labelled by {labels_of(field)}")
    return controls, field


def inside(field):
    """Whether every character's box, as a magnifier or braille display asks for it, lies within the field."""
    outer = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    text = field.queryText()
    for offset in range(text.characterCount):
        x, y, width, height = text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
        if width <= 0 or x < outer.x or y < outer.y or x + width > outer.x + outer.width or y + height > outer.y + outer.height:
            print(f"     character {offset} at {(x, y, width, height)}, field at {(outer.x, outer.y, outer.width, outer.height)}")
            return False
    return text.characterCount > 0


def selected_name(listbox):
    chosen = [item.name for item in listbox if item.getState().contains(pyatspi.STATE_SELECTED)]
    return chosen[0] if len(chosen) == 1 else None


def spin_and_wait(field, timeout):
    """Presses Enter and collects the name changes and text changes of the winner field, and the
    list's selection events, until a name change names an entry (the spin's end) or `timeout`
    seconds pass."""
    events = []
    loop = GLib.MainLoop()

    def on_event(event):
        if event.type.startswith("object:state-changed:selected"):
            events.append(("list selection" if event.detail1 else "list deselection", event.source.name))
        elif event.source == field:
            name = event.source.name if event.type.startswith("object:property-change") else event.any_data
            events.append((event.type, name))
            if event.type.startswith("object:property-change") and name.strip():
                # The list reports where the highlight rests soon after the spin's end.
                GLib.timeout_add_seconds(4, loop.quit)

    kinds = ("object:property-change:accessible-name", "object:text-changed", "object:state-changed:selected")
    pyatspi.Registry.registerEventListener(on_event, *kinds)
    GLib.timeout_add(300, lambda: subprocess.run(["xdotool", "key", "Return"], check=True) and False)
    GLib.timeout_add_seconds(timeout, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_event, *kinds)
    return events


def main():
    timeout = int(sys.argv[1])
    window = find_window(timeout)
    if window is None:
        print("FAIL no window Tablespin in the AT-SPI tree")
        return 1
    controls, field = check_window(window, "", "before the spin")
    events = spin_and_wait(field, timeout)
    print(f"events: {events}")
    winner = selected_name(controls[2])
    check(winner in ("Deli", "Noodle Bar", "Taqueria"), f"selected entry after the spin: {winner!r}")
    names = [name for kind, name in events if kind.startswith("object:property-change")]
    check(len(names) > 0 and names[-1] == winner, f"the last name change announces the winner: {names}")
    # The steps' highlight is no news to a screen reader: reported at each step, it would flood
    # the reader, which then drops the winner's announcement. Where it rests is reported after.
    end = next((i for i, (kind, name) in enumerate(events) if kind.startswith("object:property-change") and name.strip()),
               len(events))
    during = [name for kind, name in events[:end] if kind.startswith("list")]
    check(during == [], f"no selection events from the list during the spin: {len(during)}")
    after = [name for kind, name in events[end:] if kind == "list selection"]
    check(winner in after, f"the list reports the winner's entry selected after the spin: {after}")
    inserted = [data for kind, data in events if kind == "object:text-changed:insert"]
    check(len(inserted) > 0 and inserted[-1] == winner, f"the last text insertion is the winner: {inserted}")
    check_window(window, winner, "after the spin")
    check(inside(field), "the winner's letters lie within the winner field on the screen")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
