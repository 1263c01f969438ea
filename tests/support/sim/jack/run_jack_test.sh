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

# Servers of our own names, so a user's own server is left alone. A run takes whichever of a few
# servers is free (a lock per name, shared by every checkout on the machine), waiting while all
# are taken; the names are the same every time, since JACK keeps a short registry of server
# names. Client names are unique per run.
pool=(vir2test vir2test-2 vir2test-3)
deadline=$((SECONDS + 240))
server=""
while [ -z "$server" ]; do
  for name in "${pool[@]}"; do
    exec 9>"${TMPDIR:-/tmp}/$name-jack.lock"
    if flock -n 9; then
      server=$name
      break
    fi
    exec 9>&-
  done
  if [ -z "$server" ]; then
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "every JACK test server stayed taken by other runs"
      exit 1
    fi
    sleep 0.2
  fi
done
export JACK_DEFAULT_SERVER="$server"
export JACK_NO_AUDIO_RESERVATION=1
work=$(mktemp -d)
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
# On a loaded machine a fresh server now and then drops its first client while it settles: it
# is started again, up to three times, before the run counts as failed.
started=0
for attempt in 1 2 3; do
  jackd -n "$JACK_DEFAULT_SERVER" -S -r -d dummy -r 48000 -p 256 >"$work/jackd.log" 2>&1 &
  jack_pid=$!
  if jack_wait -w -t 60 >/dev/null 2>&1 && kill -0 "$jack_pid" 2>/dev/null; then
    started=1
    break
  fi
  echo "the JACK server did not start (attempt $attempt):"
  cat "$work/jackd.log"
  kill "$jack_pid" 2>/dev/null && wait "$jack_pid" 2>/dev/null
  jack_pid=""
  sleep 1
done
if [ "$started" != 1 ]; then
  exit 1
fi

# It ends by itself after 10 minutes should this script be killed (it is stopped by its PID
# below); a bank transmit at each of several periods takes minutes on a busy machine.
"$sim" "$client" 600 >"$work/sim.out" 2>"$work/sim.err" &
sim_pid=$!
ready_by=$((SECONDS + 60))
until grep -q ready "$work/sim.out" 2>/dev/null || [ "$SECONDS" -ge "$ready_by" ]; do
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
  echo "--- the JACK server's log:"
  cat "$work/jackd.log"
fi
exit $rc
