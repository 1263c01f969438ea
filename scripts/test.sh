#!/usr/bin/env bash
# Builds the whole tree and runs every test. Usage: scripts/test.sh [--plain]
#
# By default (and in CI) the whole tree (libraries, editor, every test program) is built once
# with clang in build-ci, with the address and undefined-behaviour sanitizers, at -O0, as unity
# builds, without debug information or benchmarks, and every test runs under the sanitizers, each
# test program in one process (the longest in a few) rather than each case in its own. Clang
# compiles this tree in about half of gcc's time, one sanitized build stands for a plain build and
# a sanitizer pass, and fifty processes start in a fraction of the time of a thousand. Beside the
# unity build, each file it compiles in a batch is compiled on its own too (syntax only), as a
# plain build compiles it, so that no file lands that compiles only beside its neighbours; every
# compile loads the outside libraries' headers precompiled. The tests that wait on a JACK
# server's clock start as soon as their programs are built, beside the rest of the build. A
# warning stops the build (on both roads), which a user's own build never does.
#
# --plain (for developers): the plain optimised build in build (with debug information and the
# benchmarks, one file a compile, so an edit rebuilds little), every test case in a process of its
# own; beside those tests the core is rebuilt in build-asan and the core tests run again under the
# sanitizers.
#
# Each phase's output is kept in a log and printed in one piece at the phase's end, with the
# phase's time; the whole run's time is printed at the very end. A failed phase fails the run
# (once the phases running beside it end).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
plain=false
case "${1:-}" in
  "") ;;
  --plain) plain=true ;;
  *) echo "usage: scripts/test.sh [--plain]" >&2; exit 2 ;;
esac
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

if [ "$plain" = false ]; then
  sanitized_build() {
    "$root/scripts/build.sh" build-ci -DCMAKE_CXX_COMPILER=clang++ \
      -DVIR2_SANITIZE=ON -DVIR2_UNITY_LIBS=ON -DVIR2_UNITY_TESTS=ON -DVIR2_WHOLE_TEST_PROGRAMS=ON -DVIR2_BENCH=OFF \
      -DVIR2_EACH_FILE=ON -DVIR2_OUTSIDE_HEADERS_PRECOMPILED=ON -DVIR2_WARNINGS_AS_ERRORS=ON \
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O0 -DNDEBUG"
  }
  sanitized_tests() { cd "$root/build-ci" && env "${sanitizer_env[@]}" ctest --output-on-failure -j "$(nproc)" "$@"; }
  # The early tests (most of a minute each on a JACK server's clock, little processor) run beside
  # the rest of the build, once the programs they run are built: those are removed first, so that
  # each one found is this build's own.
  CONFIGURE_ONLY=1 phase configure sanitized_build
  early_programs=()
  while read -r word; do
    case "$word" in "$root/build-ci/"*) early_programs+=("$word") ;; esac
  done < <(cd "$root/build-ci" && ctest -N -V -L early | sed -n 's/.*Test command: //p' | grep -o '"[^"]*"' |
           tr -d '"' | sort -u)
  rm -f "${early_programs[@]}"
  build_done="$logs/build.done"
  early_tests() {
    local p
    for p in "${early_programs[@]}"; do
      until [ -x "$p" ]; do
        [ ! -e "$build_done" ] || [ -x "$p" ] || { echo "not built: $p"; return 1; }
        sleep 1
      done
    done
    sanitized_tests -L early
  }
  phase early-tests early_tests &
  early_pid=$!
  build_status=0
  phase build sanitized_build || build_status=$?
  touch "$build_done"
  tests_status=0
  [ "$build_status" -ne 0 ] || phase tests sanitized_tests -LE early || tests_status=$?
  early_status=0
  wait "$early_pid" || early_status=$?
  [ "$build_status" -eq 0 ] && [ "$tests_status" -eq 0 ] && [ "$early_status" -eq 0 ]
  exit
fi

phase build "$root/scripts/build.sh" build -DVIR2_WARNINGS_AS_ERRORS=ON
all_tests() { cd "$root/build" && ctest --output-on-failure -j "$(nproc)"; }
asan_build() {
  BUILD_TARGET=vir2_core_tests "$root/scripts/build.sh" build-asan -DVIR2_SANITIZE=ON -DVIR2_WITH_UI=OFF -DVIR2_WARNINGS_AS_ERRORS=ON \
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
