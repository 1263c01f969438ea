#!/usr/bin/env bash
# The editor idle on a JACK server: how often its threads wake, how many JACK clients it opens
# and how much of the server's shared memory it maps.
# Starts a JACK server of its own (dummy driver), starts the editor on it (offscreen), lets it
# settle, then counts the context switches of all its threads over a few seconds.
# Usage: bench/jack_idle.sh [editor executable] [seconds]   (default: build/src/app/vir2edit, 5)
# The editor takes JACK when ALSA cannot open; where ALSA can, the script says so and stops.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
editor=${1:-$root/build/src/app/vir2edit}
seconds=${2:-5}
rate=48000 period=256
for tool in jackd jack_wait jack_lsp python3; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 1; }
done
[ -x "$editor" ] || { echo "no editor at $editor (build it first)"; exit 1; }

work=$(mktemp -d)
# One server name for every run: JACK keeps a short registry of server names.
export JACK_DEFAULT_SERVER="vir2bench" JACK_NO_AUDIO_RESERVATION=1 QT_QPA_PLATFORM=offscreen
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
jack_pid="" editor_pid=""
cleanup() {
  set +e
  if [ -n "$editor_pid" ]; then kill "$editor_pid"; wait "$editor_pid"; fi 2>/dev/null
  if [ -n "$jack_pid" ]; then kill "$jack_pid"; wait "$jack_pid"; fi 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

jackd -n "$JACK_DEFAULT_SERVER" -d dummy -r "$rate" -p "$period" >"$work/jackd.log" 2>&1 &
jack_pid=$!
jack_wait -w -t 10 >/dev/null 2>&1 || { cat "$work/jackd.log"; exit 1; }

# The server numbers clients in the order they open: a probe client before and after the editor
# starts tells how many the editor opened.
client_number() {
  python3 - "$1" <<'EOF'
import ctypes, sys
jack = ctypes.CDLL("libjack.so.0")
jack.jack_client_open.restype = ctypes.c_void_p
jack.jack_get_client_name.restype = ctypes.c_void_p
jack.jack_get_client_name.argtypes = [ctypes.c_void_p]
jack.jack_get_uuid_for_client_name.restype = ctypes.c_void_p
jack.jack_get_uuid_for_client_name.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
jack.jack_client_close.argtypes = [ctypes.c_void_p]
jack.jack_free.argtypes = [ctypes.c_void_p]
client = jack.jack_client_open(sys.argv[1].encode(), 1, None)  # JackNoStartServer
uuid = jack.jack_get_uuid_for_client_name(client, jack.jack_get_client_name(client))
print(int(ctypes.cast(uuid, ctypes.c_char_p).value) & 0xffffffff)
jack.jack_free(uuid)
jack.jack_client_close(client)
EOF
}

# Every jack_lsp is a client too: they are counted and left out.
lsp_runs=0
editor_ports() { jack_lsp 2>/dev/null | grep -cE "^vir2edit-$editor_pid[-:]" || true; }
before=$(client_number probe-before)
"$editor" >"$work/editor.log" 2>&1 &
editor_pid=$!
ports=0
for _ in $(seq 100); do
  ports=$(editor_ports)
  lsp_runs=$((lsp_runs + 1))
  [ "$ports" -gt 0 ] && break
  kill -0 "$editor_pid" 2>/dev/null || { cat "$work/editor.log"; exit 1; }
  sleep 0.1
done
if [ "$ports" -eq 0 ]; then
  echo "the editor did not open JACK ports (it may have taken ALSA on this machine)"
  exit 1
fi
sleep 2 # settle: start-up done, the window shown
after=$(client_number probe-after)
clients=$((after - before - 1 - lsp_runs)) # less the second probe and the jack_lsp runs

switches() { # voluntary and involuntary context switches of all the editor's threads
  cat /proc/"$editor_pid"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ {s += $2} END {print s}'
}
main_switches() {
  awk '/^(voluntary|nonvoluntary)_ctxt_switches/ {s += $2} END {print s}' /proc/"$editor_pid"/status
}
s0=$(switches) m0=$(main_switches) t0=$(date +%s.%N)
sleep "$seconds"
s1=$(switches) m1=$(main_switches) t1=$(date +%s.%N)
shm_kb=0
while read -r range _ _ _ _ path; do
  case $path in /dev/shm/jack*) shm_kb=$((shm_kb + (0x${range#*-} - 0x${range%-*}) / 1024)) ;; esac
done </proc/"$editor_pid"/maps
threads=$(ls /proc/"$editor_pid"/task | wc -l)

awk -v s="$((s1 - s0))" -v m="$((m1 - m0))" -v t0="$t0" -v t1="$t1" -v c="$clients" -v p="$((rate / period))" \
    -v shm="$shm_kb" -v th="$threads" -v ports="$ports" 'BEGIN {
  d = t1 - t0
  printf "JACK clients opened by the editor: %d (ports: %d)\n", c, ports
  printf "JACK shared memory mapped:         %.1f MB\n", shm / 1024
  printf "threads:                           %d\n", th
  printf "context switches, all threads:     %.0f per second\n", s / d
  printf "context switches, main thread:     %.0f per second\n", m / d
  printf "server periods:                    %d per second\n", p
}'
