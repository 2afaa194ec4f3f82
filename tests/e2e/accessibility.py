"""Reads Morvanta's accessibility tree over AT-SPI, as a screen reader does: accessibility.py PID"""
import os
import re
import sys
import time

import pyatspi
from gi.repository import GLib
from programclock import ProgramClock, minute_text, seconds_of_day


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


# Time enough for the program's clock to reach a new minute.
MINUTE_WAIT_SECONDS = 70
TOLD = ("object:text-changed:insert", "object:property-change:accessible-description")


def program_clock():
    """The program's time of day now, in seconds: it runs on a clock started at a set time."""
    return ProgramClock.from_text(os.environ["PROGRAM_CLOCK"]).now()


def seconds_apart(shown, now):
    apart = abs(seconds_of_day(shown) - now)
    return min(apart, 86400 - apart)


def minutes_after(first, last):
    """The minutes ("HH:MM") shown after the time `first`, up to the time `last`."""
    start = seconds_of_day(first) // 60
    end = seconds_of_day(last) // 60
    return [minute_text(minute * 60) for minute in
            range(start + 1, start + 1 + (end - start) % 1440)]


def listen_to_focused_time_box(app, pid):
    """The time box focused until its minute changes: what a listener is told of it, and what it
    reads when asked."""
    box = next((node for node in walk(app) if node.name == "当前时间"), None)
    if box is None:
        fail("no time box")
    deadline = time.monotonic() + 10
    while not box.getState().contains(pyatspi.STATE_FOCUSED):
        if time.monotonic() > deadline:
            fail("the time box never took the focus")
        box.queryComponent().grabFocus()
        time.sleep(0.2)

    told = []

    def record(event):
        try:
            if (event.host_application.get_process_id() == pid and
                    event.source.name == "当前时间"):
                told.append((event.type, event.any_data))
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(record, *TOLD)
    first = box.queryText().getText(0, -1)
    loop = GLib.MainLoop()
    started = time.monotonic()

    def until_a_new_minute():
        if (any(kind == TOLD[1] for kind, _ in told) or
                time.monotonic() - started > MINUTE_WAIT_SECONDS):
            # Two seconds more, in which nothing more may be told.
            GLib.timeout_add(2000, loop.quit)
            return False
        return True

    GLib.timeout_add(100, until_a_new_minute)
    loop.run()
    pyatspi.Registry.deregisterEventListener(record, *TOLD)
    last = box.queryText().getText(0, -1)
    for text in (first, last):
        if not re.fullmatch(r"\d{2}:\d{2}:\d{2}", text):
            fail("the time box reads %r" % text)
    if seconds_apart(last, program_clock()) > 2:
        fail("the time box reads %s when the program's clock is at %d s" % (last, program_clock()))
    # Focused, each new minute is told once, in the box's description; the seconds are not told.
    described = [data for kind, data in told if kind == TOLD[1]]
    inserted = [data for kind, data in told if kind == TOLD[0]]
    if inserted:
        fail("the focused time box's text changes were told: %s" % inserted)
    if described != minutes_after(first, last) or not described:
        fail("from %s to %s the focused time box's description told %s" %
             (first, last, described))
    return described, last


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
    described, text = listen_to_focused_time_box(app, pid)
    print("accessibility: %d named objects; date and weekday by what they show; no star; "
          "nothing announced while the stars blink; the focused time box told %s, once, and "
          "read as %s" % (len(names), " ".join(described), text))


main()
