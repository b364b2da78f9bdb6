#!/usr/bin/env bash
# Builds the libraries of the web build (SDL2, FreeType, SDL2_ttf, SDL2_mixer, Bullet, SQLite)
# from Debian's own source packages with emscripten, as static libraries, into a prefix kept in a
# cache folder named after its inputs (this script, the source versions and the compiler), so a
# second build, or a fresh clone on the same machine, reuses it.
#
#   scripts/web-deps.sh LINK    builds when needed and points the symlink LINK at the prefix
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
link=${1:?usage: web-deps.sh LINK}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
cache=${RENOVARA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/renovara/web-deps}
packages=(libsdl2 freetype libsdl2-ttf libsdl2-mixer bullet sqlite3)
export NODE_PATH=/usr/share/nodejs

versions=$(for p in "${packages[@]}"; do
  v=$(apt-cache showsrc "$p" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1)
  [ -n "$v" ] || { echo "web-deps: no source package $p (are the deb-src lines there? run scripts/setup.sh web)" >&2; exit 1; }
  echo "$p=$v"
done)
# (sed reads all of it: with head, emcc could be cut off mid-write and fail the pipe.)
key=$( { cat "$0"; echo "$versions"; emcc --version | sed -n 1p; } | sha256sum | cut -c1-16)
prefix=$cache/$key
mkdir -p "$(dirname "$link")"

if [ ! -f "$prefix/.done" ]; then
  echo "web-deps: building ${packages[*]} for the web into $prefix"
  work=$(mktemp -d "${TMPDIR:-/tmp}/renovara-web-deps.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  out=$work/prefix
  mkdir -p "$out" "$work/src"
  (cd "$work/src" && for pv in $versions; do apt-get source -qq --only-source "${pv%%=*}=${pv#*=}" >/dev/null 2>"$work/fetch.log" ||
      { cat "$work/fetch.log" >&2; exit 1; }; done)
  src() { find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

  common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$out"
          -DCMAKE_PREFIX_PATH="$out" -DCMAKE_FIND_ROOT_PATH="$out" -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
  build() {  # name source-dir cmake-options...
    local name=$1 dir=$2; shift 2
    echo "web-deps: $name"
    emcmake cmake -S "$dir" -B "$work/build/$name" "${common[@]}" "$@" >"$work/$name.log" 2>&1 &&
      cmake --build "$work/build/$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
      cmake --install "$work/build/$name" >>"$work/$name.log" 2>&1 ||
      { tail -40 "$work/$name.log" >&2; echo "web-deps: $name failed" >&2; exit 1; }
  }

  build SDL2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
  build freetype "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  build SDL2_ttf "$(src libsdl2-ttf)" -DSDL2_DIR="$out/lib/cmake/SDL2" -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  build SDL2_mixer "$(src libsdl2-mixer)" -DSDL2_DIR="$out/lib/cmake/SDL2" -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
  # Single precision, as Debian's libbullet-dev; only the Bullet 2 libraries the game links.
  build bullet "$(src bullet)" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=ON -DUSE_GLUT=OFF \
    -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_SHARED_LIBS=OFF

  # SQLite: the source tree makes its one-file form natively, which emscripten then compiles.
  echo "web-deps: sqlite3"
  sq=$(src sqlite3)
  mkdir -p "$work/build/sqlite3"
  (cd "$work/build/sqlite3" && "$sq/configure" --disable-tcl >"$work/sqlite3.log" 2>&1 &&
     make -j "$jobs" sqlite3.c >>"$work/sqlite3.log" 2>&1 &&
     emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION=1 >>"$work/sqlite3.log" 2>&1 &&
     emar rcs "$out/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$out/include/") ||
    { tail -40 "$work/sqlite3.log" >&2; echo "web-deps: sqlite3 failed" >&2; exit 1; }
  sqv=$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$out/include/sqlite3.h")
  cat >"$out/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$prefix
Name: SQLite
Description: SQL database engine
Version: $sqv
Libs: -L\${prefix}/lib -lsqlite3
Cflags: -I\${prefix}/include
EOF
  echo "$versions" >"$out/versions.txt"

  # The prefix's own files name the folder they were built in; point them at the cache.
  grep -rlIF "$out" "$out" 2>/dev/null | while read -r f; do sed -i "s#$out#$prefix#g" "$f"; done
  mkdir -p "$cache"
  rm -rf "$prefix"
  mv "$out" "$prefix"
  touch "$prefix/.done"
fi
ln -sfn "$prefix" "$link"
