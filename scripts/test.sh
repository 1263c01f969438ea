#!/usr/bin/env bash
# Builds everything and runs every test; then the core tests again under address and
# undefined-behaviour sanitizers (that pass builds only the core test programs and their libraries,
# at -O1 with line tables only).
# Once the main build is done, its tests run while the sanitizer pass builds and then runs its
# tests (the main tests leave cores idle while they wait on the instrument simulated on JACK).
# Each phase's output is kept in a log and printed in one piece at the phase's end, with the
# phase's time; the whole run's time is printed at the very end. A failed phase fails the run
# (once the phases running beside it end).
# With CI=true (a fresh clone, a cold compiler cache) there is one build and one test phase: the
# whole tree (libraries, editor, every test program) is built once with clang in build-ci, with
# the address and undefined-behaviour sanitizers, at -O0, as unity builds, without debug
# information or benchmarks, and every test runs under the sanitizers, each test program in one
# process (the two longest in a few) rather than each case in its own. Clang compiles this tree in
# about half of gcc's time, one sanitized build replaces the plain build and the second pass, and
# fifty processes start in a fraction of the time of a thousand.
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

sanitizer_env=(ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1)
export QT_QPA_PLATFORM=offscreen
phase setup "$root/scripts/setup.sh"

if [ "${CI:-}" = true ]; then
  ci_build() {
    "$root/scripts/build.sh" build-ci -DCMAKE_CXX_COMPILER=clang++ \
      -DVIR2_SANITIZE=ON -DVIR2_UNITY_LIBS=ON -DVIR2_UNITY_TESTS=ON -DVIR2_WHOLE_TEST_PROGRAMS=ON -DVIR2_BENCH=OFF \
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O0 -DNDEBUG"
  }
  ci_tests() { cd "$root/build-ci" && env "${sanitizer_env[@]}" ctest --output-on-failure -j "$(nproc)"; }
  phase build ci_build
  phase tests ci_tests
  exit 0
fi

phase build "$root/scripts/build.sh" build
all_tests() { cd "$root/build" && ctest --output-on-failure -j "$(nproc)"; }
asan_build() {
  BUILD_TARGET=vir2_core_tests "$root/scripts/build.sh" build-asan -DVIR2_SANITIZE=ON -DVIR2_WITH_UI=OFF \
    -DVIR2_BENCH=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
}
asan_tests() { cd "$root/build-asan" && env "${sanitizer_env[@]}" ctest --output-on-failure -j "$(nproc)" -L core; }
phase tests all_tests &
tests_pid=$!
asan_status=0
{ phase sanitizer-build asan_build && phase sanitizer-tests asan_tests; } || asan_status=$?
tests_status=0
wait "$tests_pid" || tests_status=$?
[ "$tests_status" -eq 0 ] && [ "$asan_status" -eq 0 ]
