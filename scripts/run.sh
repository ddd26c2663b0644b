#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program from the program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
dist=build/dist
if [[ -x "$dist/TorvexSenzo" ]]; then
  exec "$dist/TorvexSenzo" "$@"
fi
echo "The desktop program is not built yet; running what exists in $dist:"
for program in Instping Uninstping; do
  if [[ -x "$dist/$program" ]]; then
    echo "== $program $*"
    "$dist/$program" "$@"
    echo
  fi
done
