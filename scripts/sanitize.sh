#!/usr/bin/env bash
# Builds a sanitizer preset and runs the tests under it:
#   bash scripts/sanitize.sh asan-ubsan|tsan|tsan-strict [ctest arguments, e.g. -R WinMsg or -L threads]
# tsan-strict runs the tsan build with the thread checker's options that also see what the libraries
# we do not build do to our memory, and fails on the reports of a race one of whose accesses our
# code makes (scripts/tsan-reports.py; README.md, "Sanitizer runs").
# Every instrumented process (tests and the programs they start) writes its findings into
# build-<preset>/sanitizer-logs/ rather than onto a standard error a test may swallow; the run
# fails when any report is there, even if every test passed. JOBS sets the parallelism.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-}
case "$preset" in
  asan-ubsan|tsan|tsan-strict) shift ;;
  *) echo "usage: $0 asan-ubsan|tsan|tsan-strict [ctest arguments]" >&2; exit 2 ;;
esac
build=${preset%-strict}
bash scripts/deps.sh
jobs=${JOBS:-$(nproc)}
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake --preset "$build" "${launcher[@]}"
cmake --build --preset "$build" -j "$jobs"

logs="build-$build/sanitizer-logs"
rm -rf "$logs"
mkdir -p "$logs"
rc=0
ctest --preset "$preset" -j "$jobs" "$@" || rc=$?

shopt -s nullglob
if [ "$preset" = tsan-strict ]; then
  # Every finding has its summary line; only the full reports tell whose code made each access.
  rm -f "$logs"/summary.*
  reports=("$logs"/*)
  if ((${#reports[@]})); then
    /usr/bin/python3 scripts/tsan-reports.py "build-$build" "${reports[@]}" || exit 1
  fi
  exit "$rc"
fi
reports=("$logs"/*)
if ((${#reports[@]})); then
  for r in "${reports[@]}"; do
    echo "==== $r"
    cat "$r"
  done
  echo "sanitize: ${#reports[@]} sanitizer report(s) in $logs" >&2
  exit 1
fi
exit "$rc"
