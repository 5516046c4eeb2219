#!/usr/bin/env python3
"""VORNAK starts the window program in VORNAK mode, on nothing but the standard library.

Usage: vornak_mode_program.py KAVRO   (inside a D-Bus session of its own: dbus-run-session)

Listens on a free port of 127.0.0.1, runs `KAVRO -quvornak -port <port>` in a home of its own on
a desktop of its own (a window manager and an assistive technology on the accessibility bus, see
tests/support/gui/desktop.py), and plays VORNAK: it takes CMD_OK and CMD_REQUEST_DATA, sends the
test structure, the project with a use case and the use case to show, waits for the main window's
title to end in "VORNAK-Mode", closes that window as a window manager would, takes CMD_EXIT and
expects the program to end with 0, having printed no critical warning of the toolkit nor a warning
of GTK on its standard error. Exit code 77 when no such desktop can start here.
"""
import os
import re
import socket
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "gui"))
from desktop import PATIENCE, Desktop, run_program  # noqa: E402

END_TAG = b"</VORNAK_KAVRO_INTERFACE>"
SKIPPED = 77

STRUCTURE = (
    '<CMD_DATA_TS RestoreFromFile="0"><VORNAK_EXCHANGE><PROJECT name="Release"><TS>'
    '<TP name="Release" user_defined_id="R1"><TP name="Folder" user_defined_id="f1"/></TP>'
    "</TS></PROJECT></VORNAK_EXCHANGE></CMD_DATA_TS>"
)
# The project: a use case of VORNAK's in the folder, shown in a tab of its own.
PROJECT = (
    '<CMD_DATA_KAVRO><KAVRO_DATA Version="12.4"><PROJECT ID="P1" Name="Release"/>'
    '<TASK ID="root" Name="Project Release" Type="2"/>'
    '<TASK ID="R1" ParentID="root" Name="Release" Type="2" QuVornakTask="1"/>'
    '<TASK ID="f1" ParentID="R1" Name="Folder" Type="2" QuVornakTask="1"/>'
    '<TASK ID="uc" ParentID="f1" StartID="s1" Name="Check" Type="0" QuVornakTask="1">'
    '<TASKSTEP ID="s1" Name="Start"/></TASK>'
    "</KAVRO_DATA></CMD_DATA_KAVRO>"
)


def message(command):
    return (
        '<?xml version="1.0" encoding="utf-8" ?>\n<VORNAK_KAVRO_INTERFACE ProcessID="4711">\n<COMMAND>\n'
        + command
        + "\n</COMMAND>\n</VORNAK_KAVRO_INTERFACE>"
    ).encode("utf-8")


class Tool:
    """The program's end of the connection: its messages, pings answered on the way."""

    def __init__(self, connection):
        self.connection = connection
        self.pending = b""

    def next_command(self):
        deadline = time.monotonic() + PATIENCE
        while True:
            while END_TAG not in self.pending:
                self.connection.settimeout(max(0.1, deadline - time.monotonic()))
                chunk = self.connection.recv(65536)
                if not chunk:
                    raise AssertionError("the program closed the connection")
                self.pending += chunk
            raw, _, self.pending = self.pending.partition(END_TAG)
            found = re.search(rb"<(CMD_[A-Z_]+)", raw)
            command = found.group(1).decode() if found else "none"
            if command == "CMD_PING":
                self.connection.sendall(message("<CMD_PING_OK/>"))
                continue
            return command

    def expect(self, wanted):
        command = self.next_command()
        if command != wanted:
            raise AssertionError("expected %s, the program sent %s" % (wanted, command))


def play_vornak(listener, desktop):
    """The connection, which stays open until the program ended: a lost one it would report."""
    connection, _ = listener.accept()
    tool = Tool(connection)
    tool.expect("CMD_OK")
    tool.expect("CMD_REQUEST_DATA")
    connection.sendall(message(STRUCTURE))
    tool.expect("CMD_OK")
    connection.sendall(message(PROJECT))
    tool.expect("CMD_OK")
    connection.sendall(message('<CMD_SHOW_TASK TaskID="uc"/>'))
    tool.expect("CMD_OK")
    window = desktop.window_titled("VORNAK-Mode")
    print("title ends in VORNAK-Mode")
    # The use case's tab has opened and the toolkit has drawn it.
    time.sleep(2)
    desktop.close_window(window)
    tool.expect("CMD_EXIT")
    print("CMD_EXIT received")
    return connection


def main():
    missing = Desktop.missing()
    if missing:
        print("no desktop of the test's own:", missing)
        return SKIPPED
    kavro = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="kavro_vornak_mode_") as home, Desktop() as desktop:
        listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        listener.bind(("127.0.0.1", 0))
        listener.listen(1)
        listener.settimeout(PATIENCE)
        port = listener.getsockname()[1]
        connections = []
        try:
            return run_program(desktop, [kavro, "-quvornak", "-port", str(port)], home,
                               lambda: connections.append(play_vornak(listener, desktop)))
        finally:
            for connection in connections:
                connection.close()
            listener.close()


if __name__ == "__main__":
    sys.exit(main())
