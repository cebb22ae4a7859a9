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
# A compiler takes up to about 1 GiB on the larger sources: run no more of them than the free
# memory holds, so builds sharing a machine slow down instead of being killed for memory.
jobs=$(nproc)
avail_mib=$(awk '/^MemAvailable:/ {print int($2 / 1024)}' /proc/meminfo 2>/dev/null || echo 0)
if [ "${avail_mib:-0}" -gt 0 ]; then
  by_memory=$(( avail_mib / 1024 )); [ "$by_memory" -lt 1 ] && by_memory=1
  [ "$by_memory" -lt "$jobs" ] && jobs=$by_memory
fi
if [ $# -gt 0 ]; then
  cmake --build --preset "$preset" --parallel "$jobs" --target "$@" >&2
else
  cmake --build --preset "$preset" --parallel "$jobs" >&2
fi
