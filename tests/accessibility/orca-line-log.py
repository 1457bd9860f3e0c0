#!/usr/bin/python3
"""Runs Debian's Orca (/usr/bin/orca, a Python program) for a test, in the test's own desktop
session, with its debug file written line by line.
- Orca writes the file in blocks and flushes it only when it exits, and it handles no signal
  while it waits for events: a test that stops it can only kill it, and would lose the last block.
- Orca refuses to start while any other process of the user is named orca, in whatever session
  (a developer's own screen reader, another test), and names itself orca; here it neither looks
  for others nor renames itself, so the test and the user's own Orca leave each other alone.
Usage: orca-line-log.py ORCA-ARGUMENTS... --debug-file FILE"""
import builtins
import sys

ORCA = "/usr/bin/orca"
debug_file = sys.argv[sys.argv.index("--debug-file") + 1]
opened = builtins.open


def open_line_by_line(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode:
        kwargs["buffering"] = 1
    return opened(file, mode, *args, **kwargs)


builtins.open = open_line_by_line
sys.argv[0] = ORCA
launcher = {"__name__": "orca_launcher", "__file__": ORCA}
with opened(ORCA) as source:
    exec(compile(source.read(), ORCA, "exec"), launcher)
launcher["otherOrcas"] = lambda: []
launcher["setProcessName"] = lambda name: None
sys.exit(launcher["main"]())
