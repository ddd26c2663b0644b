#!/usr/bin/env bash
# Installs what is missing, checks the layers and the format, builds, and runs the whole test suite.
# JOBS sets the parallelism of the build and of the tests (one a core by default).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# An include or link that runs up a layer (cmake/layers.txt), a module reference whose "Uses and
# used by" differs from the includes and links, a file not formatted as .clang-format says, or a
# Markdown file a code formatter has been over, fails the run before anything is built.
/usr/bin/python3 scripts/check-layers.py
bash scripts/check-format.sh
/usr/bin/python3 scripts/check-markdown.py
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j "${JOBS:-$(nproc)}" "$@"
