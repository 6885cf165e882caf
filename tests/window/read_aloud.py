#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The omikuji developers
#
# SPDX-License-Identifier: MIT

"""Reads the program's window over AT-SPI as a screen reader does.

Run on a private D-Bus session bus (dbus-run-session) and an X server with a
window manager: it turns the screen reader flag on, starts the program given
as argv[1], types a name and presses Return with xdotool, waits for the
result pane's announcement, and prints what it read, one item a line:
  TREE <depth> <role> | <name> | <showing>   the tree after the draw
  ANNOUNCED <name>                            a shown label of the announced pane
  BEFORE <text>                               the slip number box's text
                                              before the press
  NUMBER <text>                               the slip number box's text
  LABELLED <name>                             the name box's accessible name
  EVENT <type> <role> | <name>                events received after the press
  ABOUT <depth> <role> | <name>               the box that F1 opens then, its
                                              line breaks written as \\n
Roles are written as Debian 12's AT-SPI names them. Debian 13's renamed the
push button "button"; its role number stayed, so it is read by that.
"""
import ctypes
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

TIMEOUT = 30


def screen_reader_on():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    for prop in ("IsEnabled", "ScreenReaderEnabled"):
        try:
            bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                          GLib.Variant("(ssv)", ("org.a11y.Status", prop, GLib.Variant("b", True))),
                          None, Gio.DBusCallFlags.NONE, -1, None)
        except GLib.Error:
            # The accessibility bus of Debian 14 (testing) has dropped
            # ScreenReaderEnabled; IsEnabled alone turns the bridge on.
            if prop == "IsEnabled":
                raise


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=20).stdout.strip()


def keycode_of(keysym):
    """The X server's keycode for the key that bears keysym unshifted.

    xdotool, given a keysym, holds down the modifiers of whichever level of the
    key it finds the keysym on; xkb-data 2.48 (Debian 14) repeats F1 on every
    level of its key, and there `xdotool key F1` arrives as Alt+F1, which is
    not the key a user presses. A keycode xdotool sends without modifiers.
    """
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XStringToKeysym.restype = ctypes.c_ulong
    display = x11.XOpenDisplay(None)
    if not display:
        raise RuntimeError("cannot open the X display")
    try:
        code = x11.XKeysymToKeycode(ctypes.c_void_p(display), ctypes.c_ulong(x11.XStringToKeysym(keysym.encode())))
    finally:
        x11.XCloseDisplay(ctypes.c_void_p(display))
    if code == 0:
        raise RuntimeError("no key bears %s" % keysym)
    return str(code)


def find_app(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def walk(obj, depth=0):
    yield depth, obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


RENAMED_ROLES = {int(pyatspi.ROLE_PUSH_BUTTON): "push button"}


def role(obj):
    return RENAMED_ROLES.get(int(obj.getRole()), obj.getRoleName())


def number_box(app):
    for _, obj in walk(app):
        if obj.getRole() == pyatspi.ROLE_TEXT and obj.name == "おみくじ第…号":
            return obj
    return None


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def read_about(app):
    """Presses F1 and returns the tree of the window it opens, once it shows."""
    before = {app.getChildAtIndex(i).name for i in range(app.childCount) if app.getChildAtIndex(i) is not None}
    xdotool("key", keycode_of("F1"))
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None and child.name not in before and showing(child):
                return list(walk(child))
        time.sleep(0.2)
    return []


def main():
    screen_reader_on()
    events = []
    pressed = {"at": None}
    announced = {"pane": None}

    def on_event(event):
        if pressed["at"] is None:
            return
        src = event.source
        kind = role(src) if src else "?"
        events.append("EVENT %s %s | %s" % (event.type, kind, src.name if src else ""))
        if event.type.startswith("object:state-changed:showing") and src \
                and src.getRole() == pyatspi.ROLE_NOTIFICATION and announced["pane"] is None:
            announced["pane"] = [c.name for _, c in walk(src) if c is not src and showing(c) and c.name]
            pyatspi.Registry.stop()

    for kind in ("object:state-changed:showing", "object:property-change:accessible-name",
                 "object:text-changed", "window:activate"):
        pyatspi.Registry.registerEventListener(on_event, kind)

    program = subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + TIMEOUT
        app = None
        while app is None and time.monotonic() < deadline:
            app = find_app("omikuji")
            time.sleep(0.2)
        if app is None:
            print("ERROR the program did not appear on the accessibility bus")
            return 1
        window = xdotool("search", "--sync", "--onlyvisible", "--classname", "omikuji").split("\n")[0]
        xdotool("windowactivate", "--sync", window)
        xdotool("type", "--delay", "20", "Hanako")
        time.sleep(0.3)  # the button is enabled by a 10 ms poll
        box = number_box(app)
        print("BEFORE %s" % (text_of(box) if box is not None else "(no number box)"))

        def press():
            pressed["at"] = time.monotonic()
            xdotool("key", "Return")
            return False

        def give_up():
            pyatspi.Registry.stop()
            return False

        GLib.timeout_add(100, press)
        GLib.timeout_add(TIMEOUT * 1000, give_up)
        pyatspi.Registry.start()

        for depth, obj in walk(app):
            print("TREE %d %s | %s | %s" % (depth, role(obj), obj.name, showing(obj)))
            if obj.getRole() == pyatspi.ROLE_TEXT and obj.name == "おみくじ第…号":
                print("NUMBER %s" % text_of(obj))
            if obj.getRole() == pyatspi.ROLE_TEXT and obj.getState().contains(pyatspi.STATE_EDITABLE):
                print("LABELLED %s" % obj.name)
        for name in announced["pane"] or []:
            print("ANNOUNCED %s" % name)
        for line in events:
            print(line)
        for depth, obj in read_about(app):
            print("ABOUT %d %s | %s" % (depth, role(obj), obj.name.replace("\n", "\\n")))
        return 0 if announced["pane"] is not None else 1
    finally:
        program.kill()
        program.wait()


if __name__ == "__main__":
    sys.exit(main())
