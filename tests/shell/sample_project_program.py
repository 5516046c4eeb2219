#!/usr/bin/env python3
"""The window program opens the sample project and is closed, on nothing but the standard library.

Usage: sample_project_program.py KAVRO SAMPLE   (inside a D-Bus session of its own: dbus-run-session)

Runs `KAVRO -p SAMPLE` in a home of its own on a desktop of its own (a window manager and an
assistive technology on the accessibility bus, see tests/support/gui/desktop.py), waits for the
main window to show the project, closes it as a window manager would and expects the program to
end with 0, having printed no critical warning of the toolkit nor a warning of GTK on its standard
error. Exit code 77 when no such desktop can start here.
"""
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "gui"))
from desktop import Desktop, run_program  # noqa: E402

SKIPPED = 77


def main():
    missing = Desktop.missing()
    if missing:
        print("no desktop of the test's own:", missing)
        return SKIPPED
    kavro, sample = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="kavro_sample_project_") as home, Desktop() as desktop:

        def close_once_open():
            window = desktop.window_titled("(KAVRO) - Insurance")
            print("the project is open")
            time.sleep(2)
            desktop.close_window(window)

        return run_program(desktop, [kavro, "-p", sample], home, close_once_open)


if __name__ == "__main__":
    sys.exit(main())
