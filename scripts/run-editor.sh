#!/usr/bin/env bash
# Builds and starts the editor. Without a display it runs under Xvfb and says so.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the editor under Xvfb (a virtual screen you cannot see)."
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$root/build/src/app/vir2edit" "$@"
fi
exec "$root/build/src/app/vir2edit" "$@"
