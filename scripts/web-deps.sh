#!/usr/bin/env bash
# Builds the libraries the web page links that Emscripten does not bring
# (SDL2, FreeType, HarfBuzz, SDL2_ttf, SDL2_image, SQLite, pugixml) from
# Debian's own source packages, once, into a cache outside the checkout:
# ${TOVANI_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tovani-web}. A library
# whose source version is already built there is not built again.
# Prints the install prefix. Usage: scripts/web-deps.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${TOVANI_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tovani-web}
prefix=$cache/prefix
jobs=${TOVANI_WEB_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
mkdir -p "$prefix/include" "$prefix/lib" "$cache/src" "$cache/build"

log() { echo "web-deps: $*" >&2; }

# Our own small fixes for the browser port, per package (scripts/web-patches/PKG/).
patches_of() {
  ls "$root/scripts/web-patches/$1"/*.patch 2>/dev/null || true
}

# source PKG -> source folder (fetched and checked once; with our patches
# applied to a fresh copy)
source_of() {
  local src
  src=$("$root/scripts/debian-source.sh" "$1" "$cache/src/$1")
  local list
  list=$(patches_of "$1")
  if [ -z "$list" ]; then
    echo "$src"
    return
  fi
  local patched=$cache/src/$1/patched
  rm -rf "$patched"
  cp -a "$src" "$patched"
  for p in $list; do patch -s -p1 -d "$patched" <"$p" >&2; done
  echo "$patched"
}

# What was built is recorded per library: the Debian version and our
# patches; a change of either rebuilds it.
stamp_of() {
  local dsc
  dsc=$(ls "$cache/src/$1"/*.dsc 2>/dev/null | head -1)
  [ -n "$dsc" ] || return 1
  { basename "$dsc"; for p in $(patches_of "$1"); do sha256sum <"$p"; done; } | tr '\n' ' '
}
built() {
  [ -f "$prefix/.built-$1" ] && [ "$(cat "$prefix/.built-$1")" = "$(stamp_of "$1")" ]
}
mark() {
  stamp_of "$1" >"$prefix/.built-$1"
}

cmake_lib() {
  local pkg=$1 sub=$2; shift 2
  built "$pkg" && return 0
  local src b
  src=$(source_of "$pkg")
  b=$cache/build/$pkg
  rm -rf "$b"
  log "building $pkg"
  emcmake cmake -S "$src/$sub" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$b.log" 2>&1 ||
    { tail -30 "$b.log" >&2; exit 1; }
  cmake --build "$b" -j"$jobs" >>"$b.log" 2>&1 || { tail -30 "$b.log" >&2; exit 1; }
  cmake --install "$b" >>"$b.log" 2>&1 || { tail -30 "$b.log" >&2; exit 1; }
  mark "$pkg"
}

# SDL2 without threads: the page runs on the browser's main thread only.
cmake_lib libsdl2 . -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
cmake_lib freetype . -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib harfbuzz . -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
  -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
cmake_lib libsdl2-ttf . -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
# PNG only, decoded by the stb decoder that ships inside SDL2_image.
cmake_lib libsdl2-image . -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
  -DSDL2IMAGE_PNG=ON
cmake_lib pugixml . -DPUGIXML_BUILD_TESTS=OFF

# SQLite: the one-file amalgamation is generated from the source tree with
# the host's compiler and tclsh, then compiled for the page.
if ! built sqlite3; then
  src=$(source_of sqlite3)
  b=$cache/build/sqlite3
  rm -rf "$b"; mkdir -p "$b"
  log "building sqlite3"
  command -v tclsh >/dev/null || { log "tclsh is needed (./scripts/setup.sh tcl)"; exit 1; }
  (cd "$b" && "$src/configure" --disable-tcl >"$b.log" 2>&1 && make -j"$jobs" sqlite3.c >>"$b.log" 2>&1) ||
    { tail -30 "$b.log" >&2; exit 1; }
  emcc -O2 -c "$b/sqlite3.c" -o "$b/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_MEMSTATUS=0 >>"$b.log" 2>&1 || { tail -30 "$b.log" >&2; exit 1; }
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$prefix/include/"
  mark sqlite3
fi

# nlohmann-json is headers only: Debian's own copy from its -dev package.
if [ ! -e "$prefix/include/nlohmann/json.hpp" ]; then
  [ -f /usr/include/nlohmann/json.hpp ] || { log "nlohmann-json3-dev is missing"; exit 1; }
  cp -r /usr/include/nlohmann "$prefix/include/"
fi
echo "$prefix"
