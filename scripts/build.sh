#!/usr/bin/env bash
# Configures and builds into build/ (program folder: build/dist/), as the preset "default" of
# CMakePresets.json says: everything, or only the targets named (e.g. program_folder).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
cmake --preset default
targets=()
if (($#)); then
  targets=(--target "$@")
fi
cmake --build --preset default -j "$jobs" "${targets[@]}"
