#!/usr/bin/env bash
# Builds Salon and starts it. Extra arguments go to the game (see `salon --help`).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSALON_TESTS=OFF -DSALON_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target salon
exec "$build/src/salon" "$@"
