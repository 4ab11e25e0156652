#!/usr/bin/env bash
# The frame check (salon --headless --frame-check): every frame of every demo script, and the
# monkey's drawn frames, drawn keeping what the frame before left and drawn whole, at the
# default frame and at the double-size tablet; fails on any pixel that differs. Runs in the
# play command's build (without sanitizers: the pixels are the same, and it is several
# times faster); the runs go side by side. Each run also says how far its frames stand from
# SDL's own software renderer (a statistic, not a failure).
# Usage: scripts/frame-check.sh [MONKEY_EVENTS]   monkey events at each size (default 100000)
#   FRAME_CHECK_BUILD  build folder (default build, the play command's)
#   FRAME_CHECK_SIZES  frame sizes (default "768x1024 1536x2048")
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
events=${1:-100000}
build=${FRAME_CHECK_BUILD:-$root/build}
sizes=${FRAME_CHECK_SIZES:-768x1024 1536x2048}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSALON_TESTS=OFF \
    -DSALON_BENCH=OFF > /dev/null
cmake --build "$build" -j "${BUILD_JOBS:-$(nproc)}" --target salon > /dev/null

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
logs="$build/frame-check"
rm -rf "$logs"
mkdir -p "$logs"
runs=()
for size in $sizes; do
    for script in "$root"/assets/demo/*.txt; do
        runs+=("$size script $script")
    done
    [ "$events" -gt 0 ] && runs+=("$size monkey $events")
done

# One run: SIZE KIND ARG; its output goes to a log of its own.
run_one() {
    local size=$1 kind=$2 arg=$3 log
    log="$logs/$size-$kind-$(basename "$arg" .txt).log"
    local status=0
    if [ "$kind" = script ]; then
        "$build/src/salon" --headless --size "$size" --frame-check --script "$arg" \
            > "$log" 2>&1 || status=$?
    else
        "$build/src/salon" --headless --size "$size" --frame-check --monkey "$arg" --seed 1 \
            > "$log" 2>&1 || status=$?
    fi
    echo "$size $kind $(basename "$arg"): $(grep -E '^salon: frame check: [0-9]+ frames' "$log" |
        sed 's/^salon: frame check: //')"
    # How far the frames stand from SDL's own software renderer: reported, never a failure.
    grep -E '^salon: frame check: against' "$log" | sed 's/^salon: frame check: /    /' || true
    if [ "$status" -ne 0 ]; then
        echo "frame check FAILED ($size $kind $(basename "$arg"), exit status $status); $log:" >&2
        grep -E '^salon: frame check' "$log" | head -n 8 >&2 || tail -n 20 "$log" >&2
        return 1
    fi
}
export -f run_one
export build logs
printf '%s\n' "${runs[@]}" |
    xargs -P "${FRAME_CHECK_JOBS:-$(nproc)}" -I{} bash -c 'run_one {}'
echo "frame check: every frame the same, kept and whole"
