#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program from the program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
dist=build/dist
# On the demo camera (forced, or switched on by a scene while no camera is attached) the program
# runs from the program folder with the demo networks, which find the demo camera's figure.
if [[ "${SENZO_CAMERA_BACKEND:-}" == "demo" ||
      ( -z "${SENZO_CAMERA_BACKEND:-}" && -n "${SENZO_DEMO_SCENE:-}" && -z "$(ls /dev/video* 2>/dev/null)" ) ]]; then
  dist=build/dist-demo
fi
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
