"""A desktop of a test's own for the window program, on nothing but the standard library.

An X server of its own (the tests beside it keep theirs), a window manager on it that tells
programs the size of their window borders as desktops do (openbox), and, inside a D-Bus session,
a listener on the accessibility bus as an assistive technology is one: the toolkit then takes the
roads it takes on a user's desktop. What is missing for it is told by Desktop.missing().
"""
import ctypes
import ctypes.util
import os
import re
import shutil
import subprocess
import sys
import time

PATIENCE = 60
# What GLib prints for a check inside the toolkit that failed, and for GTK's and GDK's warnings.
TOOLKIT_COMPLAINT = re.compile(r"-CRITICAL \*\*|Gtk-WARNING \*\*|Gdk-WARNING \*\*")
# The listener runs on the system's Python, which has the bindings of the accessibility bus.
SYSTEM_PYTHON = "/usr/bin/python3"
LISTENER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "at_listener.py")


class Desktop:
    """Starts the server, the window manager and the listener; ends them again."""

    def __init__(self):
        self.display = None
        self.processes = []

    @staticmethod
    def missing():
        """Why no such desktop can start here, or None."""
        for program in ("Xvfb", "openbox"):
            if not shutil.which(program):
                return program + " is not installed"
        if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
            return "no D-Bus session (run under dbus-run-session)"
        found = subprocess.run([SYSTEM_PYTHON, "-c", "import gi; gi.require_version('Atspi', '2.0')"],
                               capture_output=True)
        if found.returncode != 0:
            return "the accessibility bus's Python bindings are not installed"
        return None

    def __enter__(self):
        read, write = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        self.processes.append(server)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise AssertionError("Xvfb did not report a display")
        self.display = ":" + number
        # The session bus starts the accessibility bus with its own environment, whose display
        # names the bus's socket: left at the display the tests were started on, it would take
        # the socket of another session's bus there, and remove it on leaving.
        subprocess.run(["dbus-update-activation-environment", "DISPLAY=" + self.display], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        environment = dict(os.environ, DISPLAY=self.display)
        self.processes.append(subprocess.Popen(["openbox"], env=environment,
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        listener = subprocess.Popen([SYSTEM_PYTHON, LISTENER], env=environment, stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL, text=True)
        self.processes.append(listener)
        if listener.stdout.readline().strip() != "listening":
            raise AssertionError("the accessibility listener did not start")
        self.wait_for_window_manager()
        return self

    def __exit__(self, *unused):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def environment(self, **more):
        """What a program on this desktop gets: the display, the session bus and the given values."""
        environment = {
            "DISPLAY": self.display,
            "DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"],
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        }
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                environment[name] = os.environ[name]
        environment.update(more)
        return environment

    def wait_for_window_manager(self):
        """Until the window manager has announced itself on the root window."""
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                                  text=True, env=self.environment()).stdout
            if "window id" in root:
                return
            time.sleep(0.2)
        raise AssertionError("the window manager did not start")

    def window_titled(self, title):
        """The id of the first window whose name ends in the title, once there is one."""
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True,
                                  env=self.environment()).stdout
            for line in tree.splitlines():
                found = re.match(r'\s*(0x[0-9a-f]+) "(.*)":', line)
                if found and found.group(2).endswith(title):
                    return int(found.group(1), 16)
            time.sleep(0.2)
        raise AssertionError("no window's title ends in " + title)

    def close_window(self, window):
        """WM_DELETE_WINDOW, as the window manager sends it when the user closes the window."""

        class ClientMessage(ctypes.Structure):
            _fields_ = [
                ("type", ctypes.c_int),
                ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5),
            ]

        class Event(ctypes.Union):
            _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

        x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        display = x11.XOpenDisplay(self.display.encode())
        event = Event()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
        x11.XFlush(display)
        x11.XCloseDisplay(display)


def run_program(desktop, arguments, home, play):
    """Runs the program with its arguments on the desktop, in a home of its own, while play()
    drives it until it ends; 0 when it ended with 0 and the toolkit did not complain on its
    standard error, else 1. What it printed there follows on this standard error."""
    environment = desktop.environment(
        HOME=home,
        XDG_CONFIG_HOME=os.path.join(home, "config"),
        XDG_DOCUMENTS_DIR=os.path.join(home, "Documents"),
        LSAN_OPTIONS=leak_suppressions(home),
    )
    with open(os.path.join(home, "stderr.txt"), "w+") as errors:
        program = subprocess.Popen(arguments, cwd=home, env=environment, stderr=errors)
        try:
            play()
            code = program.wait(PATIENCE)
            print("exit code", code)
            errors.seek(0)
            complaints = [line for line in errors.read().splitlines() if TOOLKIT_COMPLAINT.search(line)]
            for line in complaints:
                print("the toolkit complained:", line)
            return 0 if code == 0 and not complaints else 1
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()
            errors.seek(0)
            sys.stderr.write(errors.read())


def leak_suppressions(folder):
    """LSAN_OPTIONS for a program under the leak checker: fontconfig, D-Bus, GLib and the
    accessibility bridge keep their one-time allocations."""
    suppressions = os.path.join(folder, "lsan.supp")
    with open(suppressions, "w") as file:
        file.write("leak:libfontconfig.so\nleak:libdbus-1.so\nleak:libglib-2.0.so\n"
                   "leak:libatk-bridge-2.0.so\nleak:libatspi.so\nleak:libgio-2.0.so\n")
    options = os.environ.get("LSAN_OPTIONS", "")
    return (options + ":" if options else "") + "suppressions=" + suppressions
