"""The program's clock in the real-window tests: libfaketime starts it at a set time of day."""
import time


def seconds_of_day(shown):
    """A time of day, "HH:MM" or "HH:MM:SS", in seconds since midnight."""
    hours, minutes, seconds = ([int(part) for part in shown.split(":")] + [0])[:3]
    return hours * 3600 + minutes * 60 + seconds


def minute_text(seconds):
    """The minute ("HH:MM") of a time of day in seconds, past midnight wrapping round."""
    return "%02d:%02d" % divmod(int(seconds) // 60 % 1440, 60)


class ProgramClock:
    """The program's time of day: its clock started at `start` ("HH:MM:SS") at the Unix time
    `started`."""

    def __init__(self, start, started):
        self.start = seconds_of_day(start)
        self.started = started

    @classmethod
    def from_text(cls, text):
        """From "HH:MM:SS@UNIXTIME", as a test's shell hands it on."""
        start, started = text.split("@")
        return cls(start, float(started))

    def now(self):
        return (self.start + time.time() - self.started) % 86400

    def minute(self, later=0):
        """The minute shown ("HH:MM"), or the one `later` minutes on."""
        return minute_text(self.now() + later * 60)
