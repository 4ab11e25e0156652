#!/usr/bin/env bash
# Plays the game under the monkey (salon --headless --monkey): N random events, played as a
# player would through every screen and activity, in the clang build with AddressSanitizer
# and UndefinedBehaviorSanitizer (scripts/sanitized-build.sh). Fails on a crash, a sanitizer
# report, an assertion in the log, a hang or a node count that keeps growing; the events
# played last and the command that repeats the run are printed.
# Usage: scripts/monkey.sh [N]          N events in all (default 200000)
#   MONKEY_SEED   seed of the first run (default 1)
#   MONKEY_JOBS   runs side by side, seeds MONKEY_SEED, MONKEY_SEED+1, ..., N shared out
#                 among them (default 1); e.g. MONKEY_JOBS=8 scripts/monkey.sh 10000000
#   MONKEY_SIZE   the frame, WxH (default 768x1024)
#   MONKEY_ASSETS an art pack folder to play with (--assets); "finite-particles" takes the
#                 build's copy of the particle files with every duration finite, so systems
#                 end and remove themselves as those of real art packs do
#   MONKEY_BUILD  build folder (default build-fuzz, shared with scripts/fuzz.sh)
#   BUILD_JOBS    parallel build jobs
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
events=${1:-200000}
seed=${MONKEY_SEED:-1}
runs=${MONKEY_JOBS:-1}
build=${MONKEY_BUILD:-$root/build-fuzz}
if ! [[ "$events" =~ ^[0-9]+$ && "$runs" =~ ^[0-9]+$ && "$seed" =~ ^[0-9]+$ ]] ||
    [ "$events" -lt 1 ] || [ "$runs" -lt 1 ] || [ "$runs" -gt "$events" ]; then
    echo "usage: scripts/monkey.sh [EVENTS] (a whole number, at least MONKEY_JOBS)" >&2
    exit 2
fi

"$root/scripts/sanitized-build.sh" "$build" salon salon_assets salon_assets_finite_particles
salon="$build/src/salon"
assets=()
case "${MONKEY_ASSETS:-}" in
"") ;;
finite-particles) assets=(--assets "$build/assets-finite-particles") ;;
*)
    if [ ! -d "$MONKEY_ASSETS" ]; then
        echo "monkey: MONKEY_ASSETS: no folder $MONKEY_ASSETS" >&2
        exit 2
    fi
    assets=(--assets "$MONKEY_ASSETS")
    ;;
esac

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
logs="$build/monkey"
mkdir -p "$logs"
pids=()
for ((j = 0; j < runs; j++)); do
    share=$((events / runs + (j < events % runs ? 1 : 0)))
    s=$((seed + j))
    "$salon" --headless --size "${MONKEY_SIZE:-768x1024}" "${assets[@]}" --monkey "$share" \
        --seed "$s" > "$logs/seed-$s.log" 2>&1 &
    pids+=("$!")
done

failed=0
for ((j = 0; j < runs; j++)); do
    s=$((seed + j))
    status=0
    wait "${pids[$j]}" || status=$?
    log="$logs/seed-$s.log"
    # A sanitizer that does not halt, or an assertion message, still fails the run.
    if [ "$status" -ne 0 ] ||
        grep -qE 'runtime error:|AddressSanitizer|LeakSanitizer|Assertion .* failed' "$log"; then
        echo "monkey seed $s FAILED (exit status $status); its output ($log):" >&2
        tail -n 60 "$log" >&2
        failed=1
    else
        grep -E '^salon: monkey: [0-9]+ events \(seed' "$log"
    fi
done
[ "$failed" -eq 0 ] && echo "monkey: $events events over $runs run(s) from seed $seed: every check held"
exit "$failed"
