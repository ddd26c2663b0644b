"""The suite's time scale for the review's waits, as testing/TimeScale.h has it for the C++ tests.

A wait is given what an idle machine needs, and stretches by the build's factor (the environment
variable SENZO_TEST_BUILD_TIME_SCALE, set by CMake: a sanitizer build runs several times slower)
times the machine's: the load of the last minute per processor, rounded up (1 on a machine with
processors to spare), at most MOST_LOAD_SCALE, or the whole number in SENZO_TEST_LOAD_SCALE when
that is set. The suite reads the load as each test starts; a review runs for many minutes, through
which the load of a busy machine climbs or falls, so each wait reads it as the wait starts.
"""

import math
import os

MOST_LOAD_SCALE = 8


def _whole(text):
    try:
        value = int(text or "")
    except ValueError:
        return None
    return value if value >= 1 else None


def load_scale(setting, load_average_text, processors):
    """The machine's part: SENZO_TEST_LOAD_SCALE's value (None when unset), else from the load
    average text ("/proc/loadavg") and the number of processors."""
    given = _whole(setting)
    if given is not None:
        return min(given, 1000)
    try:
        load = float(load_average_text.split()[0])
    except (AttributeError, IndexError, ValueError):
        return 1
    if not load >= 0 or not processors or processors < 1:
        return 1
    return int(min(max(math.ceil(load / processors), 1), MOST_LOAD_SCALE))


def _read(path):
    try:
        with open(path) as f:
            return f.read()
    except OSError:
        return ""


def _processors():
    """The processors online, as the suite counts them (sysconf)."""
    try:
        return os.sysconf("SC_NPROCESSORS_ONLN")
    except (ValueError, OSError):
        return os.cpu_count()


def time_scale():
    """The factor for a wait that starts now."""
    build = _whole(os.environ.get("SENZO_TEST_BUILD_TIME_SCALE")) or 1
    return build * load_scale(os.environ.get("SENZO_TEST_LOAD_SCALE"), _read("/proc/loadavg"), _processors())


def scaled(seconds):
    """What an idle machine needs, stretched by the suite's time scale as the wait starts."""
    return seconds * time_scale()
