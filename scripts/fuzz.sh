#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz/fuzz_*.cpp) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own, then runs each for a bounded
# time, starting from its seed inputs (tests/fuzz/corpus/<name>/). Fails when any target
# finds a crash; the input that caused it is left in <build>/artifacts/.
# Usage: scripts/fuzz.sh [build-dir]
#   FUZZ_SECONDS  seconds per target (default 60)
#   FUZZ_JOBS     parallel build jobs (default 6)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-6}

mapfile -t targets < <(find "$root/tests/fuzz" -maxdepth 1 -name 'fuzz_*.cpp' -printf '%f\n' |
    sed 's/\.cpp$//' | sort)
if [ ${#targets[@]} -eq 0 ]; then
    echo "no fuzz targets" >&2
    exit 1
fi

cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSALON_FUZZ=ON -DSALON_SANITIZE=ON -DSALON_BENCH=OFF
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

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
