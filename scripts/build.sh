#!/usr/bin/env bash
# Configures and builds everything into build/ (program folder: build/dist/), as the preset
# "default" of CMakePresets.json says.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
cmake --preset default
cmake --build --preset default -j "$jobs"
