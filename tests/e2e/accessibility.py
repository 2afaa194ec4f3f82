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


LISTEN_SECONDS = 10


def seconds_apart(shown, now):
    hours, minutes, seconds = (int(part) for part in shown.split(":"))
    apart = abs(hours * 3600 + minutes * 60 + seconds - (now.tm_hour * 3600 + now.tm_min * 60 +
                                                          now.tm_sec))
    return min(apart, 86400 - apart)


def listen_to_focused_time_box(app, pid):
    """The time box focused: what a listener hears of it, and what it reads when asked."""
    box = next((node for node in walk(app) if node.name == "当前时间"), None)
    if box is None:
        fail("no time box")
    deadline = time.monotonic() + 10
    while not box.getState().contains(pyatspi.STATE_FOCUSED):
        if time.monotonic() > deadline:
            fail("the time box never took the focus")
        box.queryComponent().grabFocus()
        time.sleep(0.2)

    inserted = []

    def record(event):
        try:
            if (event.host_application.get_process_id() == pid and
                    event.source.name == "当前时间"):
                inserted.append(event.any_data)
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(record, "object:text-changed:insert")
    minutes = {time.strftime("%H:%M")}
    loop = GLib.MainLoop()
    GLib.timeout_add(LISTEN_SECONDS * 1000, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(record, "object:text-changed:insert")
    minutes.add(time.strftime("%H:%M"))
    # One announcement for each change of minute, none for the seconds between.
    if len(inserted) > len(minutes) - 1:
        fail("the focused time box was announced %d times in %d s: %s" %
             (len(inserted), LISTEN_SECONDS, inserted))

    text = box.queryText().getText(0, -1)
    if not re.fullmatch(r"\d{2}:\d{2}:\d{2}", text) or seconds_apart(text, time.localtime()) > 2:
        fail("the time box reads %r at %s" % (text, time.strftime("%H:%M:%S")))
    return len(inserted), text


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
    heard, text = listen_to_focused_time_box(app, pid)
    print("accessibility: %d named objects; date and weekday by what they show; no star; "
          "nothing announced while the stars blink; the focused time box heard %d times in %d s "
          "and read as %s" % (len(names), heard, LISTEN_SECONDS, text))


main()
