"""Runs Orca with what it would speak written to its debug log line by line, so that a test reads
it as it is said: recordingorca.py LOG. Speech itself goes nowhere (no speech server is started)."""
import builtins
import sys

log = sys.argv[1]
launcher = "/usr/bin/orca"
with open(launcher) as source:
    code = compile(source.read(), launcher, "exec")

real_open = builtins.open


def line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv = ["orca", "--debug-file=" + log]
launcher_globals = {"__name__": "orca_launcher", "__file__": launcher}
exec(code, launcher_globals)
# The session is private, so no other screen reader is in it; yet Orca's own look for one (pgrep
# for a process named orca) now and then finds one, and Orca gives up.
launcher_globals["otherOrcas"] = lambda: []
sys.exit(launcher_globals["main"]())
