"""Reads Morvanta's accessibility tree over AT-SPI, as a screen reader does: accessibility.py PID"""
import re
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("accessibility: " + message, file=sys.stderr)
    sys.exit(1)


def find_application(pid, deadline):
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    fail("the program never joined the accessibility bus")


def walk(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from walk(child)


def names_until(app, wanted, deadline):
    """Every name in the tree, once the window's controls (and a caption matching `wanted`) show."""
    while time.monotonic() < deadline:
        names = [node.name for node in walk(app)]
        if any(re.fullmatch(wanted, name) for name in names):
            return names
        time.sleep(0.2)
    fail("no name matching %s in %s" % (wanted, names))


def main():
    pid = int(sys.argv[1])
    deadline = time.monotonic() + 20
    app = find_application(pid, deadline)
    if app.name != "Morvanta":
        fail("the program is announced as %r" % app.name)

    names = names_until(app, r"\d{4}年\d{2}月\d{2}日", deadline)
    if not any(re.fullmatch(r"星期：.+", name) for name in names):
        fail("no weekday among %s" % names)
    for stale in ("Label7", "Label8", "★"):
        if stale in names:
            fail("%r is in the tree: %s" % (stale, names))
    for control in ("定时", "停止", "结束", "当前时间", "画笔宽度"):
        if control not in names:
            fail("%r is missing from %s" % (control, names))

    # The stars step every 400 ms: listen for two seconds.
    announced = []

    def record(event):
        try:
            if event.host_application.get_process_id() == pid:
                announced.append(event.type)
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(record, "object:state-changed:showing",
                                           "object:state-changed:visible", "object:children-changed")
    loop = GLib.MainLoop()
    GLib.timeout_add(2000, loop.quit)
    loop.run()
    if announced:
        fail("%d showing/hiding announcements in 2 s: %s" % (len(announced), announced[:5]))
    print("accessibility: %d named objects; date and weekday by what they show; no star; "
          "nothing announced while the stars blink" % len(names))


main()
