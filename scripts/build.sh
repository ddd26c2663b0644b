#!/usr/bin/env bash
# Configures and builds into build/ (program folder: build/dist/), as the preset "default" of
# CMakePresets.json says: everything, or only the targets named (e.g. program_folder). JOBS sets
# the parallelism (one job a core by default).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=${JOBS:-$(nproc)}
# Configured once: the build itself runs CMake again when a CMake file changes, so only a missing
# build folder or a changed preset needs it here (it costs seconds on every run otherwise).
if [[ ! -f build/build.ninja || ! -f build/CMakeCache.txt || CMakePresets.json -nt build/CMakeCache.txt ]]; then
  cmake --preset default
fi
targets=()
if (($#)); then
  targets=(--target "$@")
fi
cmake --build --preset default -j "$jobs" "${targets[@]}"
