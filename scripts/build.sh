#!/usr/bin/env bash
# Configures and builds one tree: scripts/build.sh DIR [cmake options...]
# BUILD_TARGET=NAME builds that target alone.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
launcher=()
# ccache, when the machine has it, lets several checkouts and later runs share their compiled
# objects: paths under the checkout are hashed relative to it, so a fresh clone elsewhere finds the
# objects of the last. The precompiled headers are rebuilt with every tree, so ccache is told to
# judge them by their contents, not their times.
if command -v ccache >/dev/null 2>&1; then
  ccache="env;CCACHE_BASEDIR=$PWD;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;ccache"
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=$ccache" "-DCMAKE_C_COMPILER_LAUNCHER=$ccache")
fi
# Ninja keeps both cores busy where make's recursive targets leave one idle; a tree configured
# before keeps the generator it was made with.
generator=()
if [ ! -e "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
# Line tables name the file and line of every frame in a backtrace or a sanitizer's report; the
# variables' full descriptions cost a third of the compile time and are left to a debugging build.
cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" -j2 ${BUILD_TARGET:+--target "$BUILD_TARGET"}
