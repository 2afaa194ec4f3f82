"""What Orca 43 says of Morvanta, driven by keys alone: screenreader.py PROGRAM

Orca runs with its speech written to its debug log (recordingorca.py); each step presses a key and
waits, with a deadline, for what Orca should say. The program's clock starts at 07:29:40."""
import datetime
import os
import re
import subprocess
import sys
import tempfile
import time

from programclock import ProgramClock, minute_text, seconds_of_day

HERE = os.path.dirname(os.path.abspath(__file__))
TITLE = "Quenlor软件开发‖Morvanta‖0P.1214.1版"
CLOCK_START = "07:29:40"
REMINDER = "警告 Quenlor Velmadri 2004向您提示"
TIME_SPOKEN = re.compile(r"\d\d:\d\d(:\d*)?\.?")
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")
# What Orca says of a control as it takes the focus: its name, then its role.
CONTROL = r"%s (文本|按钮)\.?"
# The window's end after 结束: well above the few milliseconds it takes, well below the second
# and more it took while the accessibility bridge held the process.
END_AFTER_WINDOW_SECONDS = 0.5


def fail(message):
    print("screenreader: " + message, file=sys.stderr)
    sys.exit(1)


class Orca:
    """Orca on this session's accessibility bus, and what it has said so far."""

    def __init__(self, home):
        self.log = os.path.join(home, "orca.log")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"), LANG="zh_CN.UTF-8",
                   # Orca's settings stay in its memory; no speech server is started.
                   GSETTINGS_BACKEND="memory", SPEECHD_CMD="/bin/false")
        env.pop("LANGUAGE", None)
        env.pop("LC_ALL", None)
        self.process = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(HERE, "recordingorca.py"), self.log], env=env,
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(home, "orca.out"), "w"))
        self.heard = []
        self._offset = 0
        self._partial = b""

    def _read(self):
        try:
            with open(self.log, "rb") as log:
                log.seek(self._offset)
                data = log.read()
        except FileNotFoundError:
            return
        self._offset += len(data)
        lines = (self._partial + data).split(b"\n")
        self._partial = lines.pop()
        for line in lines:
            spoken = SPOKEN.search(line.decode("utf-8", "replace"))
            if spoken:
                self.heard.append(spoken.group(1).strip())

    def said(self, pattern, since, seconds=20):
        """Waits until Orca says something matching `pattern` (heard from index `since` on) and
        returns its index."""
        deadline = time.monotonic() + seconds
        while True:
            self._read()
            for index in range(since, len(self.heard)):
                if re.fullmatch(pattern, self.heard[index]):
                    return index
            if self.process.poll() is not None:
                fail("Orca ended; it said: %s" % self.heard[since:])
            if time.monotonic() > deadline:
                fail("Orca never said %r; it said: %s" % (pattern, self.heard[since:]))
            time.sleep(0.05)

    def mark(self):
        self._read()
        return len(self.heard)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(names), check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def wait_past(clock, seconds_of_day_wanted, deadline_seconds=90):
    """Waits until the program's clock has passed a time of day (in seconds)."""
    deadline = time.monotonic() + deadline_seconds
    while clock.now() < seconds_of_day_wanted:
        if time.monotonic() > deadline:
            fail("the program's clock never reached %s" % minute_text(seconds_of_day_wanted))
        time.sleep(0.05)


def start_program(program):
    env = dict(os.environ, LD_PRELOAD=os.environ["MORVANTA_FAKETIME"],
               FAKETIME="@%s %s" % (datetime.date.today().isoformat(), CLOCK_START),
               FAKETIME_DONT_FAKE_MONOTONIC="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_QPA_PLATFORM="xcb", LANG="zh_CN.UTF-8")  # as on a Chinese desktop
    env.pop("LC_ALL", None)
    clock = ProgramClock(CLOCK_START, time.time())
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    return process, clock


def welcome_box(pid):
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid),
                                "--name", "^欢迎您使用"], capture_output=True, text=True)
        if found.stdout.split():
            return found.stdout.split()[0]
        time.sleep(0.1)
    fail("no welcome box")


def window_shown(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name",
                            "Morvanta"], capture_output=True, text=True)
    return bool(found.stdout.split())


def tab_to(orca, name, key="Tab"):
    since = orca.mark()
    keys(key)
    return orca.said(CONTROL % name, since)


def main(program):
    with tempfile.TemporaryDirectory() as home:
        orca = Orca(home)
        try:
            orca.said(r"屏幕阅读器启用。?", 0, seconds=60)
            run(orca, program)
        finally:
            orca.stop()
    print("screenreader: heard %d utterances, as expected" % len(orca.heard))


def run(orca, program):
    process, clock = start_program(program)
    try:
        hear_the_window(orca, process, clock)
    finally:
        if process.poll() is None:
            process.kill()
    stars = [spoken for spoken in orca.heard if "★" in spoken]
    if stars:
        fail("the stars were spoken: %s" % stars)


def hear_the_window(orca, process, clock):
    box = welcome_box(process.pid)
    orca.said(r".*欢迎您使用.*", 0)
    # The welcome box closes: the window, then the control that has the keyboard.
    since = orca.mark()
    subprocess.run(["xdotool", "windowactivate", "--sync", box, "key", "Return"], check=True)
    orca.said(CONTROL % "画笔颜色：蓝", orca.said(re.escape(TITLE) + r" 框架\.?", since))

    for name in ("画笔颜色：绿", "画笔颜色：红", "画笔宽度"):
        tab_to(orca, name)
    # The time box: its name, then the time.
    arrived = tab_to(orca, "当前时间")
    shown = orca.said(TIME_SPOKEN.pattern, arrived)
    if orca.heard[shown][:5] not in (clock.minute(), clock.minute(-1)):
        fail("the time box read %r at %s" % (orca.heard[shown], clock.minute()))
    # Resting on it: the next minute once, nothing each second, nothing about a selection.
    next_minute = minute_text(seconds_of_day(orca.heard[shown][:5]) + 60)
    spoken = orca.said(re.escape(next_minute) + r"\.?", shown + 1, seconds=75)
    wait_past(clock, seconds_of_day(next_minute) + 3)
    orca.mark()
    between = orca.heard[shown + 1:]
    if between != [orca.heard[spoken]]:
        fail("resting on the time box, Orca said %s" % between)

    # An empty box is announced as the keyboard reaches it.
    tab_to(orca, "定时：时")
    typed("7")
    for name in ("定时", "停止", "结束", "定时：分"):
        tab_to(orca, name)
    # Armed for the minute shown, the reminder rings at once.
    alarm_minute = clock.minute()
    typed(alarm_minute[3:])
    for name in ("结束", "停止", "定时"):
        tab_to(orca, name, key="shift+Tab")
    since = orca.mark()
    keys("Return")
    ringing = orca.said(re.escape(REMINDER) + r"\.?", since, seconds=30)
    orca.said(r"您预订的时间到拉！", ringing)
    orca.said(CONTROL % "确定", ringing)
    # Answered once its minute is over, it closes for good: the control that has the keyboard.
    wait_past(clock, seconds_of_day(alarm_minute) + 61)
    since = orca.mark()
    keys("Return")
    orca.said(CONTROL % "定时", since)

    # A box from the menu: read, and after it the control that has the keyboard.
    since = orca.mark()
    keys("F10")
    orca.said(r"关于设计大师Quenlor.*", since)
    since = orca.mark()
    keys("Return")
    orca.said(r"小灵通.*", since)
    since = orca.mark()
    keys("Return")
    orca.said(CONTROL % "确定", since)
    since = orca.mark()
    keys("Return")
    orca.said(CONTROL % "定时", since)

    # 结束 ends the program at once, the screen reader listening.
    tab_to(orca, "停止")
    tab_to(orca, "结束")
    pressed = time.monotonic()
    keys("Return")
    deadline = time.monotonic() + 10
    while window_shown(process.pid):
        if time.monotonic() > deadline:
            fail("the window stayed after 结束")
        time.sleep(0.005)
    gone = time.monotonic()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        fail("the program lived on after 结束")
    ended = time.monotonic() - gone
    print("screenreader: the window went %.0f ms after 结束 was pressed, the program %.0f ms"
          " after its window" % ((gone - pressed) * 1000, ended * 1000))
    if ended > END_AFTER_WINDOW_SECONDS:
        fail("the program ended %.2f s after its window" % ended)


if __name__ == "__main__":
    main(sys.argv[1])
