#!/bin/sh
# Runs one test command with private HOME / XDG / TMPDIR folders, so that per-process caches
# (QSettings paths, runtime sockets, shared-memory names) never leak between tests.
set -u
base=$(mktemp -d "${TMPDIR:-/tmp}/senzo-test.XXXXXX") || exit 1
mkdir -p "$base/home" "$base/config" "$base/data" "$base/cache" "$base/runtime" "$base/tmp"
chmod 700 "$base/runtime"
export HOME="$base/home" XDG_CONFIG_HOME="$base/config" XDG_DATA_HOME="$base/data" \
       XDG_CACHE_HOME="$base/cache" XDG_RUNTIME_DIR="$base/runtime" TMPDIR="$base/tmp"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# A session bus nobody serves: tests never reach the desktop's bus, and a test on an X display never
# has libdbus launch one for it (that launch leaks, and where dbus-launch exists leaves a daemon).
# Tests that need a bus start a private one and point at it.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$base/runtime/bus"
# The thread check (testing/src/ThreadCheck.c): a test without the label "threads" gets the library
# SENZO_THREAD_CHECK names preloaded into it and every program it starts, and fails when our code
# starts a thread in one of them; what started it is printed after the test.
faults="$base/thread-starts"
if [ -n "${SENZO_THREAD_CHECK:-}" ]; then
  export SENZO_THREAD_FAULTS="$faults" LD_PRELOAD="$SENZO_THREAD_CHECK${LD_PRELOAD:+ $LD_PRELOAD}"
fi
"$@"
rc=$?
if [ -s "$faults" ]; then
  cat "$faults" >&2
  [ "$rc" -ne 0 ] || rc=1
fi
rm -rf "$base"
exit $rc
