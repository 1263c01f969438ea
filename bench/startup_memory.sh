#!/usr/bin/env bash
# Start to first paint and resident memory of the editor against a minimal Qt Widgets program
# that shows one empty main window of the same size, side by side in one run.
#
# Usage: bench/startup_memory.sh [build-dir] [--runs N] [--xvfb] [--jack]
#   build-dir  a configured build of this tree (default: ./build); the two programs are built in
#              it when missing (a fresh directory is configured first).
#   --runs N   runs of each program, interleaved (default 7); the medians are reported.
#   --xvfb     run under a private Xvfb server instead of the offscreen platform.
#   --jack     start a private JACK server (dummy driver) for the default backend's runs: the
#              default road of a Linux machine without ALSA MIDI, where the editor takes JACK.
#
# Each program prints, at the end of its first painted frame, the time, the CPU time it used and
# its VmRSS / VmHWM (less the JACK server's shared memory it maps, which is the server's)
# (VIR2_EXIT_AFTER_FIRST_PAINT). It then goes on: it prints when its start-up's work is done
# (the editor's bank files read and MIDI client open; nothing to do for the empty window) and
# the memory then, and once the start-up is over (that work done and the editor's splash gone)
# and its resident memory has stayed within 1 % for a second, the memory then ("settled"), and
# leaves; a notice ends the run at once (see below). On a busy machine the CPU time
# shows the start-up cost better than the wall time; the load average is printed as the runs
# begin and as they end. The editor runs with the in-memory MIDI backend
# (VIR2_MIDI_BACKEND=memory) and with the default backend. Where the default backend finds no MIDI
# system, the editor shows the notice "Couldn't create a MIDI Client..." once its window is on the
# screen: the script then reports when the notice appeared, against the in-memory editor's first
# paint. It
# also starts the editor with a JACK server that takes connections and never answers (a stopped
# or hung server; a socket of the script's own under a server name of its own), which must not
# hold the notice back either. Goal for both: the notice within one second of the window. The
# runs use home folders of their own, so no settings or bank files of the user are read or written.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build="$root/build"
runs=7
xvfb=0
jack=0
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --xvfb) xvfb=1; shift ;;
    --jack) jack=1; shift ;;
    -h|--help) sed -n "2,28p" "$0"; exit 0 ;;
    *) build=$(realpath -m "$1"); shift ;;
  esac
done

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "${JOBS:-3}" --target vir2edit vir2bench_emptywindow >/dev/null
editor=$(find "$build" -name vir2edit -type f -perm -u+x | head -n1)
empty=$(find "$build" -name vir2bench_emptywindow -type f -perm -u+x | head -n1)

work=$(mktemp -d)
stop_servers() {
  [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null
  [ -n "${jpid:-}" ] && kill "$jpid" 2>/dev/null
  return 0
}
trap 'rm -rf "$work"; stop_servers' EXIT

if [ "$xvfb" = 1 ]; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  sleep 1
  export DISPLAY=$display QT_QPA_PLATFORM=xcb
else
  export QT_QPA_PLATFORM=offscreen
fi
if [ "$jack" = 1 ]; then
  command -v jackd >/dev/null && command -v jack_wait >/dev/null || { echo "jackd is not installed" >&2; exit 1; }
  export JACK_DEFAULT_SERVER="vir2startup-$$" JACK_NO_AUDIO_RESERVATION=1
  jackd -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 -p 256 >"$work/jackd.log" 2>&1 &
  jpid=$!
  jack_wait -w -t 10 >/dev/null 2>&1 || { cat "$work/jackd.log" >&2; exit 1; }
fi
export QT_SCALE_FACTOR=1 VIR2_EXIT_AFTER_FIRST_PAINT=1

# One run in the home folder $home: prints a line "<ms from the start> <rss kB> <hwm kB> <size>
# <anon kB> <file kB> <cpu ms> <first-paint|notice|started|settled> <jack kB> <stable 1|0|->" for
# the window's first frame, one for the notice's, if any, and one each for the end of the
# start-up's work and the settled memory, if the run got there, or nothing when the program
# painted neither within 20 s. The resident memory leaves out the JACK server's shared memory
# (jack kB), which every client of the server maps and which is not the program's own.
run_once() {
  mkdir -p "$home"
  local start out
  start=$(date +%s%N)
  out=$(cd "$home" && HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
        XDG_CACHE_HOME=$home/.cache timeout 20 "$@" 2>/dev/null | grep -E '^(first-paint|notice|started|settled) ' || true)
  [ -n "$out" ] || return 0
  awk -v s="$start" '{ printf "%.1f %d %d %s %d %d %s %s %d %s\n", ($2 - s) / 1e6, $4 - $16, $6 - $16, $8, $10,
                              $12, $14, $1, $16, ($18 == "" ? "-" : $18) }' <<<"$out"
}

# One counted run of a kind (empty, memory, default, silent): its first-paint and notice lines go
# to <kind>.runs, its started and settled lines to <kind>-started.runs and <kind>-settled.runs.
record() {
  local kind=$1
  shift
  run_once "$@" >"$work/one.run"
  awk '$8 == "first-paint" || $8 == "notice"' "$work/one.run" >>"$work/$kind.runs"
  awk '$8 == "started"' "$work/one.run" >>"$work/$kind-started.runs"
  awk '$8 == "settled"' "$work/one.run" >>"$work/$kind-settled.runs"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Each program has a home of its own for all its runs, and a first run that is not counted: the
# runs measure a start on a machine where the program (and the font caches) ran before.
# The window size the editor opens with, for the empty window.
home=$work/editor-memory
size=$(run_once env VIR2_MIDI_BACKEND=memory "$editor" | awk '$8 == "first-paint" { print $4 }')
[ -n "$size" ] || { echo "the editor did not paint its window" >&2; exit 1; }
home=$work/empty; run_once "$empty" --size "$size" >/dev/null

for kind in empty memory default silent; do
  : >"$work/$kind.runs"; : >"$work/$kind-started.runs"; : >"$work/$kind-settled.runs"
done
# A JACK server that takes connections and never answers: a socket where libjack (jackd2) looks
# for the server of that name, which accepts every connection and never replies.
silent_server="vir2silent-$$"
silent_socket=/dev/shm/jack_${silent_server}_$(id -u)_0
python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM); s.bind(sys.argv[1]); s.listen(8); held = []
while True: held.append(s.accept())' \
  "$silent_socket" &
spid=$!
trap 'kill "$spid" 2>/dev/null; rm -f "$silent_socket"; rm -rf "$work"; stop_servers' EXIT
home=$work/editor-default; run_once "$editor" >/dev/null
load_start=$(cut -d' ' -f1-3 /proc/loadavg)
for _ in $(seq "$runs"); do
  home=$work/empty; record empty "$empty" --size "$size"
  home=$work/editor-memory; record memory env VIR2_MIDI_BACKEND=memory "$editor"
  home=$work/editor-default; record default "$editor"
  home=$work/editor-silent; record silent env JACK_DEFAULT_SERVER="$silent_server" "$editor"
done

field() { awk -v f="$2" '{ print $f }' "$work/$1.runs" | median; }
# The runs of one kind that ended at the window (first-paint) or at the notice.
only() { awk -v t="$2" '$8 == t' "$work/$1.runs" >"$work/$1-$2.runs"; }
for kind in default silent; do only $kind first-paint; only $kind notice; done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2fx", a / b }'; }

echo "platform $QT_QPA_PLATFORM$([ "$jack" = 1 ] && echo ", JACK server $JACK_DEFAULT_SERVER"), window $size, $runs runs each (medians), load: $(cut -d' ' -f1-3 /proc/loadavg) (as the runs began: $load_start)"
printf '%-26s %12s %10s %10s %10s %8s %8s %8s %8s %10s %10s\n' program "first paint" "CPU" "RSS" "HWM" \
  "paint x" "CPU x" "RSS x" "HWM x" "RssAnon" "RssFile"
e_ms=$(field empty 1); e_rss=$(field empty 2); e_hwm=$(field empty 3); e_cpu=$(field empty 7)
for kind in empty memory default-first-paint; do
  case $kind in
    empty) name="empty window" ;;
    memory) name="editor (in-memory MIDI)" ;;
    default-first-paint) name="editor (default MIDI)" ;;
  esac
  if [ ! -s "$work/$kind.runs" ]; then
    printf '%-26s %s\n' "$name" "did not open (no MIDI system on this machine: see the notice below)"
    continue
  fi
  ms=$(field $kind 1); rss=$(field $kind 2); hwm=$(field $kind 3); cpu=$(field $kind 7)
  printf '%-26s %9s ms %7s ms %7s kB %7s kB %8s %8s %8s %8s %7s kB %7s kB\n' "$name" "$ms" "$cpu" "$rss" \
    "$hwm" "$(ratio "$ms" "$e_ms")" "$(ratio "$cpu" "$e_cpu")" "$(ratio "$rss" "$e_rss")" \
    "$(ratio "$hwm" "$e_hwm")" "$(field $kind 5)" "$(field $kind 6)"
done
echo "RSS, HWM: VmRSS, VmHWM less the JACK server's shared memory (median $(field default-first-paint 9) kB in the default editor)"
echo "goal: each ratio at most 1.5x"
echo "after the start-up: its work done (the editor's banks read, MIDI client open), then over (the splash gone) and settled:"
printf '%-26s %12s %10s %10s %10s %8s %9s %8s %10s %10s\n' program "work done" "RSS then" "settled" "HWM" \
  "then x" "settled x" "HWM x" "RssAnon" "RssFile"
e_rss=$(field empty-settled 2); e_hwm=$(field empty-settled 3)
for kind in empty memory default; do
  case $kind in
    empty) name="empty window" ;;
    memory) name="editor (in-memory MIDI)" ;;
    default) name="editor (default MIDI)" ;;
  esac
  if [ ! -s "$work/$kind-settled.runs" ]; then
    printf '%-26s %s\n' "$name" "did not get there (no MIDI client: see the notice below)"
    continue
  fi
  then_rss=$(field $kind-started 2); rss=$(field $kind-settled 2); hwm=$(field $kind-settled 3)
  printf '%-26s %9s ms %7s kB %7s kB %7s kB %8s %9s %8s %7s kB %7s kB\n' "$name" "$(field $kind-started 1)" \
    "$then_rss" "$rss" "$hwm" "$(ratio "$then_rss" "$e_rss")" "$(ratio "$rss" "$e_rss")" "$(ratio "$hwm" "$e_hwm")" \
    "$(field $kind-settled 5)" "$(field $kind-settled 6)"
done
unsettled=$(cat "$work"/*-settled.runs | awk '$10 == 0' | wc -l)
[ "$unsettled" = 0 ] || echo "($unsettled runs ended before their memory settled: figures of their last reading)"
echo "work done: ms from the start; RSS then: at that moment; settled, HWM: once settled; ratios against the empty window settled"
echo "goal: each ratio at most 1.5x"
m_ms=$(field memory 1)
for kind in default silent; do
  case $kind in
    default) name="no MIDI client (default MIDI)" ;;
    silent) name="no MIDI client (JACK server that never answers)" ;;
  esac
  [ -s "$work/$kind-notice.runs" ] || { printf '%-48s %s\n' "$name:" "no notice (a MIDI client opened)"; continue; }
  n_ms=$(field $kind-notice 1)
  slowest=$(awk '{ print $1 }' "$work/$kind-notice.runs" | sort -n | tail -n1)
  printf '%-48s notice at %s ms (slowest %s ms), %s runs; %+.0f ms from the window\n' "$name:" "$n_ms" \
    "$slowest" "$(wc -l <"$work/$kind-notice.runs")" "$(awk -v a="$n_ms" -v b="$m_ms" 'BEGIN { print a - b }')"
done
echo "goal: each notice within 1000 ms of the in-memory editor's first paint (the window)"
