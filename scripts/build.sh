#!/usr/bin/env bash
# Configures and builds one build folder. Usage: scripts/build.sh [build-dir] [extra cmake args...]
# BUILD_TARGET="<target>..." builds only those targets, CONFIGURE_ONLY=1 none; JOBS=<n> limits the parallel compiles (default: all cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}; shift || true
# Compiles that load a precompiled header are cached too (it is made without its time stamp).
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$root/$dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "${launcher[@]}" "$@" >/dev/null
[ -z "${CONFIGURE_ONLY:-}" ] || exit 0
# (BUILD_TARGET may name several targets, split at spaces.)
# shellcheck disable=SC2086
cmake --build "$root/$dir" -j "${JOBS:-$(nproc)}" ${BUILD_TARGET:+--target $BUILD_TARGET}
