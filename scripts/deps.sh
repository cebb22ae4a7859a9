#!/usr/bin/env bash
# Makes sure the Debian packages one of the project's commands needs are installed:
#   scripts/deps.sh play    building and running the game (./play): the compiler, the libraries'
#                           development files, the SVG renderer and the fonts, nothing else
#   scripts/deps.sh test    that, and the tests' own (./test): GoogleTest, clang for the sanitizer
#                           and fuzz build, Xvfb for the windowed tests, the desktop-file and
#                           AppStream validators, sox for the sound tools
#   scripts/deps.sh bench   that of play, and Google Benchmark, Xvfb and time (bench/run.sh)
#   scripts/deps.sh web     what the browser build and its tests need besides play's
# As root it installs what is missing; otherwise it prints the exact install line and fails.
# Progress goes to stderr: stdout belongs to the game's automation driver.
set -euo pipefail

PLAY=(
  g++ cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libsqlite3-dev nlohmann-json3-dev libpng-dev libzstd-dev
  librsvg2-bin
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
)
TEST=(
  libgtest-dev libgmock-dev
  xvfb xauth time
  clang libclang-rt-14-dev clang-format-14
  desktop-file-utils appstream man-db
  sox libsox-fmt-base
)
BENCH=(libbenchmark-dev xvfb xauth time)

case "${1:-play}" in
  play) PACKAGES=("${PLAY[@]}") ;;
  test) PACKAGES=("${PLAY[@]}" "${TEST[@]}") ;;
  bench) PACKAGES=("${PLAY[@]}" "${BENCH[@]}") ;;
  # emscripten; the tools that fetch and unpack Debian's source packages and write SQLite's single
  # file; the font cutter; zopfli for the page's gzip copies; Chromium for ./test web, driven from node.
  web) PACKAGES=(emscripten dpkg-dev tcl fonttools zopfli chromium)
       command -v npm >/dev/null || PACKAGES+=(npm) ;;
  *) echo "usage: scripts/deps.sh [play|test|bench|web]" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "deps: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  # Two checkouts starting at once wait for each other (and for any other apt run) instead of failing.
  exec 9>/var/lock/tidyup-deps.lock
  flock 9
  apt-get -o DPkg::Lock::Timeout=600 update -qq >&2
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >&2
else
  echo "deps: these packages are missing. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
