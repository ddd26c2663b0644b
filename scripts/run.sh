#!/usr/bin/env bash
# Installs what is missing, builds the program folders (not the tests), and runs the desktop
# program from its program folder.
#
# Without a camera (and without SENZO_CAMERA_BACKEND forcing a back end) it runs the demo
# program folder on the demo camera, whose scene file lies beside it: edit that file while the
# program runs to move the drawn person.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh program_folder
dist=build/dist
backend="${SENZO_CAMERA_BACKEND:-}"
demo=""
if [[ "$backend" == "demo" ]]; then
  demo=forced
elif [[ -z "$backend" || "$backend" == "auto" ]] && ! compgen -G "/dev/video*" >/dev/null; then
  demo=no-camera
fi
if [[ -n "$demo" ]]; then
  dist=build/dist-demo
  export SENZO_CAMERA_BACKEND=demo
  export SENZO_DEMO_SCENE="${SENZO_DEMO_SCENE:-$PWD/$dist/demo-scene.txt}"
  if [[ "$demo" == "no-camera" ]]; then
    echo "No camera found: running the demo program ($dist) on the demo camera, scene $SENZO_DEMO_SCENE"
  fi
fi
exec "$dist/TorvexSenzo" "$@"
