#!/usr/bin/env bash
# Builds the libraries of the browser build (SDL2 with its image, font and mixer libraries, Box2D,
# SQLite, zstd, libpng, zlib, FreeType, the JSON reader) with emscripten, from pinned Debian source
# packages, into a cache outside the checkout: scripts/web-libs.sh prints the folder they are in.
# The folder's name is a hash of this script (and so of every version and option below) and of the
# compiler's version: a second checkout, or CI's fresh clone, finds it built and takes seconds.
# TIDY_WEB_CACHE moves the cache (default ~/.cache/tidyup/web). Progress goes to stderr.
set -Eeuo pipefail

# Source package = Debian version. Bumping one rebuilds the cache (the hash covers this file).
SOURCES=(
  zlib=1:1.2.13.dfsg-1
  libpng1.6=1.6.39-2+deb12u6
  libzstd=1.5.4+dfsg2-5+deb12u1
  freetype=2.12.1+dfsg-5+deb12u4
  libsdl2=2.26.5+dfsg-1
  libsdl2-image=2.6.3+dfsg-1
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-mixer=2.6.2+dfsg-2
  box2d=2.4.1-3
  sqlite3=3.40.1-2+deb12u2
  nlohmann-json3=3.11.2-2
)

cache_root="${TIDY_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tidyup/web}"
key="$( (cat "$0"; emcc --version | head -1) | sha256sum | cut -c1-16)"
prefix="$cache_root/libs-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache_root"
# Two checkouts building at once: the second waits and then finds the first one's result.
exec 8>"$cache_root/.lock"
flock 8
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

say() { echo "web-libs: $*" >&2; }
jobs=$(nproc)
work="$cache_root/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
log="$work/build.log"
trap 'say "failed; the end of $log:"; tail -n 30 "$log" >&2' ERR
say "building the browser build's libraries into $prefix (log: $log)"
started=$SECONDS

# The sources come from the machine's own Debian mirror, read through a source list and apt state
# of our own, so the machine's apt configuration is left as it is.
apt_dir="$cache_root/apt"
mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
mirrors=/etc/apt/sources.list.d/debian.sources
if [ -f "$mirrors" ]; then
  sed 's/^Types:.*/Types: deb-src/' "$mirrors" > "$apt_dir/sources/debian.sources"
else
  grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > "$apt_dir/sources/debian.list"
fi
APT=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources"
     -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
if ! apt-get "${APT[@]}" -qq update >>"$log" 2>&1; then
  say "could not read the Debian source lists (see $log)"; exit 1
fi
(
  cd "$work"
  for s in "${SOURCES[@]}"; do
    apt-get "${APT[@]}" -qq source "$s" >>"$log" 2>&1 || { echo "web-libs: could not fetch source $s (see $log)" >&2; exit 1; }
  done
)
src() { find "$work" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

# emscripten's JavaScript optimiser needs the parser Debian ships among its node modules.
export NODE_PATH=/usr/share/nodejs
export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig" PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
CFLAGS_WEB="-O2"
cm() {  # cm SOURCE_DIR [cmake options...]: configure, build and install one CMake project
  local dir="$1"; shift
  emcmake cmake -S "$dir" -B "$dir/web-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_C_FLAGS="$CFLAGS_WEB" -DCMAKE_CXX_FLAGS="$CFLAGS_WEB" -DBUILD_SHARED_LIBS=OFF "$@" >>"$log" 2>&1
  cmake --build "$dir/web-build" --parallel "$jobs" >>"$log" 2>&1
  cmake --install "$dir/web-build" >>"$log" 2>&1
}
step() { say "$1 ($((SECONDS - started)) s)"; }
# pc NAME VERSION REQUIRES: a pkg-config file for a library whose build writes none for emscripten.
pc() {
  printf 'prefix=%s\nincludedir=${prefix}/include\nlibdir=${prefix}/lib\n\nName: %s\nDescription: %s\nVersion: %s\nRequires: %s\nLibs: -L${libdir} -l%s\nCflags: -I${includedir} -I${includedir}/SDL2\n' \
    "$prefix" "$1" "$1" "$2" "$3" "$1" > "$prefix/lib/pkgconfig/$1.pc"
}

step zlib
(cd "$(src zlib)" && emconfigure ./configure --static --prefix="$prefix" >>"$log" 2>&1 \
  && emmake make -j"$jobs" install >>"$log" 2>&1)

step libpng
cm "$(src libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF \
  -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

step zstd
cm "$(src libzstd)/build/cmake" -DZSTD_BUILD_SHARED=OFF -DZSTD_BUILD_PROGRAMS=OFF -DZSTD_BUILD_TESTS=OFF \
  -DZSTD_MULTITHREAD_SUPPORT=OFF -DZSTD_LEGACY_SUPPORT=OFF

step freetype
# PNG for the colour emoji's bitmaps; no HarfBuzz, bzip2 or Brotli. (Its header checks fail under emscripten,
# so the two POSIX headers it needs are named.)
cm "$(src freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
  -DHAVE_UNISTD_H=1 -DHAVE_FCNTL_H=1 -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
  -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include"

step SDL2
cm "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF

step SDL2_image
# PNG only, read by the library's own built-in decoder.
cm "$(src libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
pc SDL2_image 2.6.3 sdl2

step SDL2_ttf
cm "$(src libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
pc SDL2_ttf 2.20.1 "sdl2 freetype2"

step SDL2_mixer
# Ogg Vorbis (the game's sounds) and WAVE, both decoded by the library's own code.
cm "$(src libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVPACK=OFF
pc SDL2_mixer 2.6.2 sdl2

step Box2D
cm "$(src box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

step nlohmann-json
cm "$(src nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON

step SQLite
# Debian's source is SQLite's own tree: its makefile writes the single-file form (with host tools
# and tclsh), which emscripten compiles.
sqlite="$(src sqlite3)"
(
  cd "$sqlite"
  mkdir -p host && cd host
  ../configure --disable-tcl >>"$log" 2>&1
  make -j"$jobs" sqlite3.c >>"$log" 2>&1
  # One page holds the save open: with exclusive locking its journal index lives in memory, as the
  # browser's file system has no shared memory to put it in.
  emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 \
    -DSQLITE_DEFAULT_LOCKING_MODE=1 >>"$log" 2>&1
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h "$prefix/include/"
)
version="$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$prefix/include/sqlite3.h")"
printf 'prefix=%s\nincludedir=${prefix}/include\nlibdir=${prefix}/lib\n\nName: SQLite\nDescription: SQL database engine\nVersion: %s\nLibs: -L${libdir} -lsqlite3\nCflags: -I${includedir}\n' \
  "$prefix" "$version" > "$prefix/lib/pkgconfig/sqlite3.pc"

printf '%s\n' "${SOURCES[@]}" > "$prefix/.complete"
rm -rf "$work"
say "done in $((SECONDS - started)) s"
echo "$prefix"
