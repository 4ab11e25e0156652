#!/usr/bin/env bash
# Configures (once) and builds the clang build with AddressSanitizer and
# UndefinedBehaviorSanitizer that the fuzz targets, the monkey and the soak share: clang's
# UBSan, like the GCC suite's, checks float-to-int conversions too, and the libraries are
# instrumented for libFuzzer's coverage.
# Usage: scripts/sanitized-build.sh BUILD-DIR TARGET...
#   BUILD_JOBS  parallel build jobs (default: the number of processors)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: scripts/sanitized-build.sh BUILD-DIR TARGET...}
shift
jobs=${BUILD_JOBS:-$(nproc)}

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSALON_FUZZ=ON -DSALON_SANITIZE=ON -DSALON_BENCH=OFF
fi
cmake --build "$build" -j "$jobs" --target "$@"
