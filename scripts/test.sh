#!/usr/bin/env bash
# Builds everything and runs every test; then the core tests again under address and
# undefined-behaviour sanitizers (that pass builds only the core test programs and their libraries,
# at -O1 with line tables only).
# The sanitizer pass builds beside the main build, at a lower priority (it takes the cores the
# main build leaves idle, and the main tests' waits are not starved while it goes on), and runs
# its tests when built; the main tests run once the main build is done. Each phase's output is
# kept in a log and printed in one piece at the phase's end, with the phase's time; the whole
# run's time is printed at the very end. A failed phase fails the run (once the phases running
# beside it end).
# With CI=true (a fresh clone, a cold compiler cache) the build is made for one run: libraries
# and test programs as unity builds, no debug information and no benchmarks (nothing here runs
# them), and the sanitizer pass compiles at -O0.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
logs=$(mktemp -d)
trap 'rm -rf "$logs"; echo "test.sh: total $SECONDS s ($((SECONDS / 60)) min $((SECONDS % 60)) s)"' EXIT

# phase <name> <command...>: runs the command with its output in a log; at its end prints the log
# and the phase's time (or its failure) in one piece, even beside another phase. Returns the
# command's status.
phase() {
  local name=$1 start=$SECONDS status=0
  "${@:2}" >"$logs/$name.log" 2>&1 </dev/null || status=$?
  {
    flock 8
    cat "$logs/$name.log"
    if [ "$status" -eq 0 ]; then
      echo "test.sh: $name took $((SECONDS - start)) s"
    else
      echo "test.sh: $name FAILED (status $status) after $((SECONDS - start)) s"
    fi
  } 8>"$logs/print.lock"
  return "$status"
}

main_args=()
asan_flags="-O1 -g1 -DNDEBUG"
asan_args=(-DVIR2_SANITIZE=ON -DVIR2_WITH_UI=OFF -DVIR2_BENCH=OFF)
if [ "${CI:-}" = true ]; then
  main_args=(-DVIR2_UNITY_LIBS=ON -DVIR2_UNITY_TESTS=ON -DVIR2_BENCH=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG")
  asan_args+=(-DVIR2_UNITY_LIBS=ON -DVIR2_UNITY_TESTS=ON)
  asan_flags="-O0 -DNDEBUG" # compiles in two thirds of the time; the core tests take as long
fi
asan_args+=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$asan_flags")

phase setup "$root/scripts/setup.sh"
asan_build() { BUILD_TARGET=vir2_core_tests nice -n 10 "$root/scripts/build.sh" build-asan "${asan_args[@]}"; }
asan_tests() {
  cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure -j "$(nproc)" -L core
}
all_tests() { cd "$root/build" && ctest --output-on-failure -j "$(nproc)"; }
export QT_QPA_PLATFORM=offscreen

{ phase sanitizer-build asan_build && phase sanitizer-tests asan_tests; } &
asan_pid=$!
main_status=0
{ phase build "$root/scripts/build.sh" build "${main_args[@]}" && phase tests all_tests; } || main_status=$?
asan_status=0
wait "$asan_pid" || asan_status=$?
[ "$main_status" -eq 0 ] && [ "$asan_status" -eq 0 ]
