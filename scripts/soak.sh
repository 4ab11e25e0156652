#!/usr/bin/env bash
# The soak run (salon --headless --soak): MINUTES simulated minutes of play in each activity
# (default 60, the full hour), node count and resident memory measured every simulated
# minute; fails when either grows after the first minutes. Runs in the play command's build
# without sanitizers: a sanitizer's allocator makes resident memory climb by itself (about
# 1 MB a simulated minute in every activity under AddressSanitizer, flat without), which
# would hide or fake the growth this run looks for. The monkey covers the sanitizers.
# Usage: scripts/soak.sh [MINUTES]
#   SOAK_SEED   seed (default 1)
#   SOAK_BUILD  build folder (default build, the play command's)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-60}
build=${SOAK_BUILD:-$root/build}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSALON_TESTS=OFF \
    -DSALON_BENCH=OFF > /dev/null
cmake --build "$build" -j "${BUILD_JOBS:-$(nproc)}" --target salon > /dev/null

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
log="$build/soak.log"
status=0
"$build/src/salon" --headless --soak "$minutes" --seed "${SOAK_SEED:-1}" > "$log" 2>&1 || status=$?
grep -E '^salon: soak: .*(activities:|steady|FAILED|every activity)' "$log" || true
if [ "$status" -ne 0 ] || grep -qE 'runtime error:|AddressSanitizer|LeakSanitizer' "$log"; then
    echo "soak FAILED (exit status $status); the whole output is in $log" >&2
    tail -n 40 "$log" >&2
    exit 1
fi
