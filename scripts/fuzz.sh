#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz/fuzz_*.cpp) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own (scripts/sanitized-build.sh),
# then runs each for a bounded time, starting from its seed inputs: tests/fuzz/corpus/<name>/
# and, from the placeholder asset pack, the pictures (texture_png), particle files
# (particles) and demo scripts (script). Fails when any target finds a crash; the input that caused it is left in
# <build>/artifacts/. What each target found is kept in <build>/corpus/<name>/ for the
# next run.
# Usage: scripts/fuzz.sh [build-dir]
#   FUZZ_SECONDS  seconds per target (default 60); a long run: FUZZ_SECONDS=3600
#   FUZZ_TARGETS  which targets (default: all), e.g. "fuzz_script fuzz_texture_png"
#   FUZZ_JOBS     parallel build jobs (default 6)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-6}

if [ -n "${FUZZ_TARGETS:-}" ]; then
    read -r -a targets <<< "$FUZZ_TARGETS"
else
    mapfile -t targets < <(find "$root/tests/fuzz" -maxdepth 1 -name 'fuzz_*.cpp' -printf '%f\n' |
        sed 's/\.cpp$//' | sort)
fi
if [ ${#targets[@]} -eq 0 ]; then
    echo "no fuzz targets" >&2
    exit 1
fi

BUILD_JOBS=$jobs "$root/scripts/sanitized-build.sh" "$build" "${targets[@]}" salon_assets

# Seeds from the asset pack: files small enough for -max_len below, so they are read whole.
pack_seeds() { # target, name pattern
    local dir="$build/seeds/$1"
    mkdir -p "$dir"
    find "$build/assets" -maxdepth 1 -type f -name "$2" -size -16k -exec cp -t "$dir" {} +
    echo "$dir"
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$build/artifacts"
failed=()
for target in "${targets[@]}"; do
    binary=$(find "$build" -type f -name "$target" -perm -u+x | head -n 1)
    seeds="$root/tests/fuzz/corpus/${target#fuzz_}"
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    dirs=("$corpus")
    [ -d "$seeds" ] && dirs+=("$seeds")
    case "$target" in
    fuzz_texture_png) dirs+=("$(pack_seeds "$target" '*.png')") ;;
    fuzz_particles) dirs+=("$(pack_seeds "$target" '*.plist')") ;;
    fuzz_script) dirs+=("$root/assets/demo") ;;
    esac
    echo "== $target for ${seconds}s"
    if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "${dirs[@]}"; then
        failed+=("$target")
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz targets that failed: ${failed[*]} (inputs in $build/artifacts/)" >&2
    exit 1
fi
echo "all fuzz targets ran ${seconds}s without a failure"
