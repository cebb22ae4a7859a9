#!/usr/bin/env bash
# Configures (once) and builds one CMake preset: scripts/build.sh [preset] [targets...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
preset="${1:-default}"; shift || true
cd "$root"
# One compiler cache for every checkout of the project on this machine: paths below the checkout are
# hashed relative to it, so a second worktree or a fresh CI clone reuses what another one compiled.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
if [ ! -f "build/$preset/build.ninja" ]; then
  cmake --preset "$preset" -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >&2
fi
if [ $# -gt 0 ]; then
  cmake --build --preset "$preset" --target "$@" >&2
else
  cmake --build --preset "$preset" >&2
fi
