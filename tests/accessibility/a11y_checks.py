"""What the accessibility tests share: their list of failed checks, and finding the program's
main window through AT-SPI."""
import time

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def find_window(timeout, children=0, title="Tablespin"):
    """The program's window of that title (the main window) once it has at least that many
    children; None after timeout."""
    import pyatspi  # here, so that a script that only reads logs needs no accessibility bus

    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "tablespin":
                for window in app:
                    if window.name == title and window.childCount >= children:
                        return window
        time.sleep(0.2)
    return None
