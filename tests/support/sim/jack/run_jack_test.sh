#!/usr/bin/env bash
# Runs the JACK tests of a test binary against the simulated instrument running as a second
# process, on a JACK server of its own with the dummy driver.
# Usage: run_jack_test.sh <simulated-instrument executable> <test executable> [gtest filter]
# Exits 77 (skipped) when JACK is not installed.
set -u
sim=$1
tests=$2
filter=${3:-*Jack*}

for tool in jackd jack_wait; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: JACK test skipped"
    exit 77
  fi
done

work=$(mktemp -d)
# A server of our own name, so a user's own server is left alone; runs of this test take turns
# (JACK keeps a short registry of server names, so the name is the same every time). Client
# names are unique per run.
export JACK_DEFAULT_SERVER="vir2test"
exec 9>"${TMPDIR:-/tmp}/vir2test-jack.lock"
if ! flock -w 120 9; then
  echo "another JACK test run holds the server"
  exit 1
fi
export JACK_NO_AUDIO_RESERVATION=1
client="vir2sim-$$"
jack_pid=""
sim_pid=""

cleanup() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
  [ -n "$jack_pid" ] && kill "$jack_pid" 2>/dev/null && wait "$jack_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Synchronous mode: without real-time scheduling a busy machine makes clients late, and a late
# client in the default mode loses or repeats MIDI events.
jackd -n "$JACK_DEFAULT_SERVER" -S -r -d dummy -r 48000 -p 256 >"$work/jackd.log" 2>&1 &
jack_pid=$!
if ! jack_wait -w -t 10 >/dev/null 2>&1; then
  echo "the JACK server did not start:"
  cat "$work/jackd.log"
  exit 1
fi

# It ends by itself after 10 minutes should this script be killed (it is stopped by its PID
# below); a bank transmit at each of several periods takes minutes on a busy machine.
"$sim" "$client" 600 >"$work/sim.out" 2>"$work/sim.err" &
sim_pid=$!
for _ in $(seq 100); do
  grep -q ready "$work/sim.out" 2>/dev/null && break
  if ! kill -0 "$sim_pid" 2>/dev/null; then break; fi
  sleep 0.1
done
if ! grep -q ready "$work/sim.out" 2>/dev/null; then
  echo "the simulated instrument did not start:"
  cat "$work/sim.err"
  exit 1
fi

VIR2_SIM_JACK_CLIENT="$client" "$tests" --gtest_filter="$filter" 2>&1
rc=$?
if [ "$rc" != 0 ]; then
  echo "--- the simulated instrument's log:"
  cat "$work/sim.err"
fi
exit $rc
