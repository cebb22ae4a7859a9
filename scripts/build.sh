#!/usr/bin/env bash
# Configures (once) and builds one CMake preset: scripts/build.sh [preset] [targets...]
# Presets: default, asan, web (the browser page in build/web/; see the README).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
preset="${1:-default}"; shift || true
cd "$root"
# One compiler cache for every checkout of the project on this machine: paths below the checkout are
# hashed relative to it, so a second worktree or a fresh CI clone reuses what another one compiled.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
# A checkout built by another user (say, root) cannot be built over: say so, not ninja's "Permission denied".
if [ -e "build/$preset" ] && { [ ! -w "build/$preset" ] || { [ -e "build/$preset/.ninja_log" ] && [ ! -w "build/$preset/.ninja_log" ]; }; }; then
  echo "build: $root/build/$preset belongs to $(stat -c %U "build/$preset") and cannot be built over as $(id -un); remove it with 'sudo rm -rf $root/build/$preset' and run the command again" >&2
  exit 1
fi
# Tests and benchmarks are configured only when their packages are there (scripts/deps.sh test or
# bench installs them): a tree configured before they were installed is configured again.
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
cache="build/$preset/CMakeCache.txt"
if [ "$preset" = web ]; then
  # The browser page, into build/web/: the desktop build draws and bakes the pictures (the same
  # asset step), the libraries come from their cache (scripts/web-libs.sh), emscripten compiles.
  "$root/scripts/build.sh" default game_assets
  libs="$("$root/scripts/web-libs.sh")"
  export NODE_PATH=/usr/share/nodejs PKG_CONFIG_LIBDIR="$libs/lib/pkgconfig" PKG_CONFIG_PATH=
  # Configured each time: the libraries' folder changes with their versions.
  cmake --preset web -DCMAKE_PREFIX_PATH="$libs" -DCMAKE_FIND_ROOT_PATH="$libs" \
    -DTIDY_HOST_ASSETS="$root/build/default/assets" -DTIDY_PAGE_DIR="$root/build/web" \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >"$root/build/web-configure.log" 2>&1 \
    || { cat "$root/build/web-configure.log" >&2; exit 1; }
elif [ ! -f "build/$preset/build.ninja" ] ||
   { grep -q '^GTest_DIR:PATH=GTest_DIR-NOTFOUND' "$cache" && installed libgtest-dev; } ||
   { grep -q '^benchmark_DIR:PATH=benchmark_DIR-NOTFOUND' "$cache" && installed libbenchmark-dev; }; then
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
