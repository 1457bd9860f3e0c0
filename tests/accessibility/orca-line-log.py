#!/usr/bin/python3
"""Runs Debian's Orca (/usr/bin/orca, a Python program) with its debug file written line by line.
Orca writes the file in blocks and flushes it only when it exits, and it handles no signal while
it waits for events, so a test that stops it could only kill it and would lose the last block.
Usage: orca-line-log.py ORCA-ARGUMENTS... --debug-file FILE"""
import builtins
import runpy
import sys

debug_file = sys.argv[sys.argv.index("--debug-file") + 1]
opened = builtins.open


def open_line_by_line(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode:
        kwargs["buffering"] = 1
    return opened(file, mode, *args, **kwargs)


builtins.open = open_line_by_line
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
