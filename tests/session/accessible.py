#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives a running program through the desktop's accessibility bus (AT-SPI),
as a screen reader would, with dogtail: finds its window, reads and writes
fields by their accessible names and presses buttons. Used to check the real
program on a real desktop, where no test code runs inside it.

Usage: accessible.py APP STEP...
  expect NAME TEXT   the text control called NAME shows TEXT (waits up to 60 s)
  type NAME TEXT     makes TEXT the whole text of the field called NAME
  press NAME         presses the button called NAME
Exits with 0 when every step passed, 1 at the first that failed.
"""
import sys
import time

from dogtail.config import config

# The session's own accessibility bus is on, whatever a desktop's setting
# says; nothing is logged to files; a busy machine is waited for, up to a
# minute, as in every session test; no pause after each step.
config.checkForA11y = False
config.logDebugToFile = False
config.logDebugToStdOut = False
config.searchBackoffDuration = 0.5
config.searchCutoffCount = 120
config.defaultDelay = 0
config.actionDelay = 0

from dogtail import tree  # noqa: E402 (reads the settings above)

TIMEOUT = 60.0


def main(argv):
    app = tree.root.application(argv[1])
    if not any(window.showing for window in app.children):
        print("FAIL: the window is not showing")
        return 1
    print(f"window: {app.children[0].name!r}")
    steps = argv[2:]
    while steps:
        verb, name = steps.pop(0), steps.pop(0)
        if verb == "expect":
            wanted = steps.pop(0)
            field = app.child(name=name, roleName="text")
            end = time.monotonic() + TIMEOUT
            while field.text != wanted and time.monotonic() < end:
                time.sleep(0.1)
            print(f"{name}: {field.text!r}")
            if field.text != wanted:
                print(f"FAIL: {name} shows {field.text!r}, not {wanted!r}")
                return 1
        elif verb == "type":
            app.child(name=name, roleName="text").text = steps.pop(0)
        elif verb == "press":
            app.child(name=name, roleName="push button").doActionNamed("Press")
        else:
            print(f"FAIL: unknown step {verb!r}")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
