"""The build's tests as CTest shows them, and its cache, for the checks that read what a build made.
SENZO_BUILD_DIR names the build folder."""
import json
import os
import re
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get("SENZO_BUILD_DIR", os.path.join(ROOT, "build"))
TIME_LIMIT = "SENZO_TEST_TIME_LIMIT="


def shown_tests():
    shown = subprocess.run(["ctest", "--test-dir", BUILD, "--show-only=json-v1"], capture_output=True, text=True,
                           check=True).stdout
    return json.loads(shown)["tests"]


def cache_value(name):
    """A value of the build's CMakeCache.txt; None when it has no such entry."""
    with open(os.path.join(BUILD, "CMakeCache.txt")) as cache:
        m = re.search(r"^%s:\w+=(.*)$" % name, cache.read(), re.M)
    return m.group(1) if m else None


def property_of(test, name):
    found = [p["value"] for p in test.get("properties", []) if p["name"] == name]
    return found[0] if found else []


def time_limit(test):
    """The test's own limit in seconds as senzo_test gives it (a text); None for a test not of
    senzo_test."""
    found = [e[len(TIME_LIMIT):] for e in property_of(test, "ENVIRONMENT") if e.startswith(TIME_LIMIT)]
    return found[0] if found else None
