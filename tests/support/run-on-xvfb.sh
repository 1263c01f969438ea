#!/usr/bin/env bash
# Runs a test program on the X11 platform, on an X server of its own (Xvfb, no window manager),
# for tests of what that platform itself delivers. Usage: run-on-xvfb.sh <program> [arguments...]
# The server picks a free display itself, so runs beside each other (or another developer's
# server) never meet; it goes when the program ends.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "run-on-xvfb.sh: Xvfb is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
work=$(mktemp -d)
server=""
cleanup() {
  set +e
  if [ -n "$server" ]; then kill "$server"; wait "$server"; fi 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The server writes its display number, a line, once it takes clients; a loaded machine may take
# a while to start it.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 1200); do
  [ "$(wc -l <"$work/display")" -ge 1 ] && break
  kill -0 "$server" 2>/dev/null || { echo "run-on-xvfb.sh: Xvfb did not start:" >&2; cat "$work/server.log" >&2; exit 1; }
  sleep 0.05
done
display=$(head -n 1 "$work/display")
[ -n "$display" ] || { echo "run-on-xvfb.sh: Xvfb gave no display within a minute" >&2; exit 1; }

status=0
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
