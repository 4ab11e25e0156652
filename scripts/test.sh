#!/usr/bin/env bash
# Builds Salon with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test, tries
# the play command's own build in a window under Xvfb and the Debian package unpacked into
# a scratch root, then the static checks (clang-format, clang-tidy), each fuzz target for a
# bounded time and the monkey (in the clang build the fuzz targets share), and the soak (in
# the play command's build).
# Usage: scripts/test.sh [build-dir]
#   FUZZ_SECONDS   seconds per fuzz target (default 60; 0 skips fuzzing)
#   MONKEY_EVENTS  monkey events a seed (default 200000; 0 skips the monkey): two seeds with
#                  the placeholder pack, two with its particle files made finite (half as many)
#   SOAK_MINUTES   simulated minutes of soak per activity (default 60; 0 skips the soak)
#   SALON_TIDY     0 skips clang-tidy (default 1)
#   SALON_FRAME_CHECK  0 skips the frame check (default 1; FRAME_CHECK_EVENTS monkey
#                  events at each size, default 50000)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-test}
jobs=$(nproc)

"$root/scripts/install-deps.sh"

"$root/scripts/check-format.sh"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSALON_SANITIZE=ON -DSALON_BENCH=ON
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ctest --test-dir "$build" --output-on-failure -j "$jobs"

# The README's play command as a new player runs it: its own build, the window under Xvfb.
status=0
"$root/tests/extra/render/play_command_test.sh" "$root" || status=$?
if [ "$status" -eq 77 ]; then
    echo "play command test skipped: no Xvfb tools"
elif [ "$status" -ne 0 ]; then
    exit "$status"
fi

# The Debian package, made from the play command's build (built once for the window test,
# the frame check and the soak), unpacked into a scratch root and started from there.
PACKAGE_BUILD_TYPE=RelWithDebInfo BUILD_JOBS=$jobs \
    "$root/tests/extra/package/package_test.sh" "$root" "$root/build"

if [ "${SALON_TIDY:-1}" != 0 ]; then
    "$root/scripts/tidy.sh" "$build"
fi
if [ "${FUZZ_SECONDS:-60}" != 0 ]; then
    FUZZ_JOBS=$jobs "$root/scripts/fuzz.sh" "$build-fuzz"
fi
if [ "${MONKEY_EVENTS:-200000}" != 0 ]; then
    # Two seeds side by side, each MONKEY_EVENTS events, with the placeholder pack; then two
    # more with every particle file finite, as real art packs have them.
    MONKEY_JOBS=2 MONKEY_BUILD="$build-fuzz" BUILD_JOBS=$jobs \
        "$root/scripts/monkey.sh" "$((2 * ${MONKEY_EVENTS:-200000}))"
    MONKEY_JOBS=2 MONKEY_SEED=3 MONKEY_ASSETS=finite-particles MONKEY_BUILD="$build-fuzz" \
        BUILD_JOBS=$jobs "$root/scripts/monkey.sh" "${MONKEY_EVENTS:-200000}"
fi
if [ "${SALON_FRAME_CHECK:-1}" != 0 ]; then
    BUILD_JOBS=$jobs "$root/scripts/frame-check.sh" "${FRAME_CHECK_EVENTS:-50000}"
fi
if [ "${SOAK_MINUTES:-60}" != 0 ]; then
    BUILD_JOBS=$jobs "$root/scripts/soak.sh" "${SOAK_MINUTES:-60}"
fi
