#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, zlib, libpng, pugixml) with emcc from
# Debian's own source packages, into DIR/prefix (include/ and lib/). A library already
# built is kept, so only the first build pays for them. Usage: web-libraries.sh DIR [JOBS]
set -euo pipefail

dir=$(realpath -m "${1:?usage: web-libraries.sh DIR [JOBS]}")
jobs=${2:-$(nproc)}
prefix=$dir/prefix
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
mkdir -p "$dir/sources" "$dir/work" "$prefix/include" "$prefix/lib"

# A source list of our own, so apt's configuration and lists on this machine stay as they
# are: the machine's Debian archives with their source packages.
fetch() {
  local apt=$dir/apt
  if [ ! -d "$apt/lists" ]; then
    mkdir -p "$apt/parts" "$apt/lists/partial"
    local base=/etc/apt/sources.list.d/debian.sources
    if [ -f "$base" ]; then
      sed 's/^Types:.*/Types: deb deb-src/' "$base" >"$apt/parts/debian.sources"
    else
      . /etc/os-release
      printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$VERSION_CODENAME" >"$apt/parts/debian.sources"
    fi
  fi
  apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/parts"
    -o "Dir::State::Lists=$apt/lists" -o APT::Sandbox::User=root)
  if [ ! -f "$apt/updated" ]; then
    apt-get -q "${apt_opts[@]}" update >/dev/null
    touch "$apt/updated"
  fi
  (cd "$dir/sources" && apt-get -q "${apt_opts[@]}" source --download-only "$@" >/dev/null)
}

# Unpacks the upstream tarball of source package $1 into work/$1 and prints that folder.
unpack() {
  local tarball
  tarball=$(ls "$dir/sources/$1"_*.orig.tar.* | head -1)
  rm -rf "$dir/work/$1" && mkdir -p "$dir/work/$1"
  tar -xf "$tarball" -C "$dir/work/$1" --strip-components=1
  echo "$dir/work/$1"
}

# Compiles the C or C++ files given after -- in parallel and archives them as lib$1.a.
archive() {
  local name=$1 flags=() files=()
  shift
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  files=("$@")
  mkdir -p "$dir/work/obj-$name"
  printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} sh -c \
    'emcc -c -O2 "$@" "{}" -o "'"$dir/work/obj-$name"'/$(basename "{}").o"' _ "${flags[@]}"
  emar rcs "$prefix/lib/lib$name.a" "$dir/work/obj-$name"/*.o
}

# The JSON library is header-only: Debian's own headers serve the browser build as they are.
if [ ! -f "$prefix/include/nlohmann/json.hpp" ]; then
  cp -r /usr/include/nlohmann "$prefix/include/"
fi

need=()
[ -f "$prefix/lib/libz.a" ] || need+=(zlib)
[ -f "$prefix/lib/libpng.a" ] || need+=(libpng1.6)
[ -f "$prefix/lib/libpugixml.a" ] || need+=(pugixml)
[ -f "$prefix/lib/libSDL2.a" ] || need+=(libsdl2)
[ ${#need[@]} -eq 0 ] && exit 0
fetch "${need[@]}"

if [ ! -f "$prefix/lib/libz.a" ]; then
  src=$(unpack zlib)
  archive z -DHAVE_UNISTD_H -- "$src"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c
  cp "$src"/zlib.h "$src"/zconf.h "$prefix/include/"
fi

if [ ! -f "$prefix/lib/libpng.a" ]; then
  src=$(unpack libpng1.6)
  cp "$src/scripts/pnglibconf.h.prebuilt" "$src/pnglibconf.h"
  archive png -I"$prefix/include" -DPNG_ARM_NEON_OPT=0 -- "$src"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c
  cp "$src"/png.h "$src"/pngconf.h "$src"/pnglibconf.h "$prefix/include/"
fi

if [ ! -f "$prefix/lib/libpugixml.a" ]; then
  src=$(unpack pugixml)
  archive pugixml -std=c++17 -- "$src/src/pugixml.cpp"
  cp "$src"/src/pugixml.hpp "$src"/src/pugiconfig.hpp "$prefix/include/"
fi

if [ ! -f "$prefix/lib/libSDL2.a" ]; then
  src=$(unpack libsdl2)
  emcmake cmake -S "$src" -B "$dir/work/sdl2-build" -DCMAKE_BUILD_TYPE=Release \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
  cmake --build "$dir/work/sdl2-build" -j "$jobs" >/dev/null
  cmake --install "$dir/work/sdl2-build" >/dev/null
fi
