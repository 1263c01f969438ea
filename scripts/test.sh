#!/usr/bin/env bash
# Builds everything and runs every test; then the core tests again under address and
# undefined-behaviour sanitizers (that pass builds only the core test programs and their libraries,
# at -O1 with line tables only).
# With CI=true (a fresh clone, a cold compiler cache) the build is made for one run: libraries
# and test programs as unity builds, no debug information and no benchmarks (nothing here runs
# them), and the sanitizer pass compiles at -O0. Each phase's time is printed at its end, and the
# whole run's at the very end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
trap 'echo "test.sh: total $SECONDS s ($((SECONDS / 60)) min $((SECONDS % 60)) s)"' EXIT
phase() { # phase <name> <command...>
  local start=$SECONDS
  "${@:2}"
  echo "test.sh: $1 took $((SECONDS - start)) s"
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
phase build "$root/scripts/build.sh" build "${main_args[@]}"
phase sanitizer-build env BUILD_TARGET=vir2_core_tests "$root/scripts/build.sh" build-asan "${asan_args[@]}"
export QT_QPA_PLATFORM=offscreen
asan_tests() {
  cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure -j "$(nproc)" -L core
}
all_tests() { cd "$root/build" && ctest --output-on-failure -j "$(nproc)"; }
phase sanitizer-tests asan_tests
phase tests all_tests
