#!/usr/bin/env bash
# Builds everything and runs every test; then the core tests again under address and
# undefined-behaviour sanitizers (that pass builds only the core test programs and their libraries).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" build
BUILD_TARGET=vir2_core_tests "$root/scripts/build.sh" build-asan -DVIR2_SANITIZE=ON -DVIR2_WITH_UI=OFF -DVIR2_BENCH=OFF
export QT_QPA_PLATFORM=offscreen
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
   ctest --output-on-failure -j "$(nproc)" -L core)
cd "$root/build" && ctest --output-on-failure -j "$(nproc)"
