#!/usr/bin/env bash
# Builds a sanitizer preset and runs the tests under it:
#   bash scripts/sanitize.sh asan-ubsan|tsan [ctest arguments, e.g. -R WinMsg or -L threads]
# Every instrumented process (tests and the programs they start) writes its findings into
# build-<preset>/sanitizer-logs/ rather than onto a standard error a test may swallow; the run
# fails when any report is there, even if every test passed. JOBS sets the parallelism.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-}
case "$preset" in
  asan-ubsan|tsan) shift ;;
  *) echo "usage: $0 asan-ubsan|tsan [ctest arguments]" >&2; exit 2 ;;
esac
bash scripts/deps.sh
jobs=${JOBS:-$(nproc)}
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake --preset "$preset" "${launcher[@]}"
cmake --build --preset "$preset" -j "$jobs"

logs="build-$preset/sanitizer-logs"
rm -rf "$logs"
mkdir -p "$logs"
rc=0
ctest --preset "$preset" -j "$jobs" "$@" || rc=$?

shopt -s nullglob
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
