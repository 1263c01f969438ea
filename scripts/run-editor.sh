#!/usr/bin/env bash
# Builds the editor alone (the application and the libraries it links, each library as a unity
# build, optimised, without debug information) in build-editor, and starts it. A later start
# rebuilds only what changed. Without a display it runs under Xvfb and says so.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
BUILD_TYPE=Release BUILD_TARGET=vir2edit "$root/scripts/build.sh" build-editor -DCMAKE_CXX_COMPILER=clang++ \
  -DVIR2_UNITY_LIBS=ON -DVIR2_BENCH=OFF "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
editor="$root/build-editor/src/app/vir2edit"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the editor under Xvfb (a virtual screen you cannot see)."
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$editor" "$@"
fi
exec "$editor" "$@"
