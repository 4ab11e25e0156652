#!/usr/bin/env bash
# The soak run (salon --headless --soak): MINUTES simulated minutes of play in each activity
# (default 60, the full hour), node count and resident memory measured every simulated
# minute; fails when either grows after the first minutes. Runs in the clang build with
# AddressSanitizer and UndefinedBehaviorSanitizer (scripts/sanitized-build.sh), with the
# sanitizer's quarantine of freed memory off, or that quarantine filling up would read as
# growth.
# Usage: scripts/soak.sh [MINUTES]
#   SOAK_SEED   seed (default 1)
#   SOAK_BUILD  build folder (default build-fuzz, shared with scripts/fuzz.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-60}
build=${SOAK_BUILD:-$root/build-fuzz}

"$root/scripts/sanitized-build.sh" "$build" salon salon_assets

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:quarantine_size_mb=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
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
