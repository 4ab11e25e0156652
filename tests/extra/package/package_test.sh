#!/usr/bin/env bash
# The Debian package as a player's machine gets it: a Release build, `cpack -G DEB`, the
# package unpacked into a scratch root (no root install needed), and the game started from
# there headless (and once more from a `cmake --install` into another prefix). Its splash
# must be drawn with its pictures, found beside the installed binary, and match the build
# folder's shot byte for byte. The menu entry must pass
# desktop-file-validate and the package lintian without errors (its warnings are listed).
# Usage: package_test.sh SOURCE_ROOT [BUILD_DIR]   (BUILD_DIR default: SOURCE_ROOT/build-package)
#   BUILD_JOBS          parallel build jobs (default: nproc)
#   PACKAGE_BUILD_TYPE  the build's type (default Release; the test command packages the
#                       play command's RelWithDebInfo build, stripped all the same)
set -euo pipefail

root=${1:?usage: package_test.sh SOURCE_ROOT [BUILD_DIR]}
build=${2:-$root/build-package}
jobs=${BUILD_JOBS:-$(nproc)}
work=$(mktemp -d)
pack=$build/assets
aside=$build/assets.aside-while-testing

cleanup() {
  [ -d "$aside" ] && mv "$aside" "$pack"
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

build_type=${PACKAGE_BUILD_TYPE:-Release}
echo "== $build_type build and package in $build"
# A run stopped while the pack was moved aside gets it back first.
[ -d "$aside" ] && mv "$aside" "$pack"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="$build_type" -DSALON_TESTS=OFF -DSALON_BENCH=OFF \
  >"$work/configure.log" || { cat "$work/configure.log"; fail "configure"; }
cmake --build "$build" -j "$jobs" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; fail "build"; }
rm -f "$build"/salon_*.deb
(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$build"/salon_*.deb)
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The dependencies come from dpkg-shlibdeps: the libraries the game links, no Java VM.
for lib in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libpng16-16; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib"
done
grep -q openjdk <<<"$depends" && fail "the package depends on a Java VM"

echo "== unpacked into a scratch root"
dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr
[ -x "$usr/games/salon" ] || fail "no binary at /usr/games/salon"
for size in 16 22 24 32 48 64 128 256; do
  [ -s "$usr/share/icons/hicolor/${size}x${size}/apps/salon.png" ] || fail "no ${size}px icon"
done
[ -s "$usr/share/man/man6/salon.6.gz" ] || fail "no manual page"
zcat "$usr/share/man/man6/salon.6.gz" >"$work/salon.6"
grep -q 'headless' "$work/salon.6" || fail "the manual page lacks the --help text"
# Every file of the generated pack, and nothing else (not the generator's bookkeeping).
find "$usr/share/salon" -mindepth 1 -printf '%P\n' | LC_ALL=C sort >"$work/installed-pack"
LC_ALL=C sort "$pack/.pack-files" >"$work/build-pack"
diff "$work/build-pack" "$work/installed-pack" >/dev/null ||
  fail "/usr/share/salon differs from the build's pack"
desktop-file-validate "$usr/share/applications/salon.desktop" || fail "desktop-file-validate"

echo "== the splash: from the build folder, the unpacked package and a prefix install"
printf 'wait 1\nshot splash\n' >"$work/splash.txt"
run() { # BINARY NAME: shot and journal in $work/NAME
  mkdir -p "$work/$2"
  (cd "$work" && "$1" --headless --script "$work/splash.txt" --shots "$work/$2" \
    --journal "$work/$2/journal.jsonl" --data-dir "$work/$2/data") >"$work/$2.log" 2>&1 ||
    { cat "$work/$2.log"; fail "$2: the game failed"; }
  ! grep -E "no asset pack|cannot load" "$work/$2.log" || fail "$2: the game is missing its files"
}
run "$build/src/salon" build
# The plain install in another prefix: the game in bin/, the pack at ../share/salon.
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || fail "cmake --install"
# With the build's pack out of the way, the unpacked game can only use its own.
mv "$pack" "$aside"
run "$usr/games/salon" installed
run "$work/prefix/bin/salon" prefix
mv "$aside" "$pack"
for copy in installed prefix; do
  cmp "$work/build/splash.png" "$work/$copy/splash.png" || fail "$copy: the shots differ"
  cmp "$work/build/journal.jsonl" "$work/$copy/journal.jsonl" || fail "$copy: the journals differ"
done
read -r r g b < <(convert "$work/installed/splash.png" -resize '1x1!' \
  -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]\n' info:)
echo "splash mean colour $r $g $b"
# The splash picture is blue; a frame without its pictures stays black.
{ [ "$b" -gt "$r" ] && [ "$b" -gt 60 ]; } || fail "the splash picture is not drawn (mean $r $g $b)"

echo "== lintian"
status=0
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v "running with root privileges" "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors"
echo "lintian: $(grep -c '^W:' "$work/lintian.log" || true) warnings, no errors"
echo "PASS"
