#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over every source file under src/, using the
# compile commands of an already configured build folder. Fails on any finding.
# Usage: scripts/tidy.sh <build-dir>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: scripts/tidy.sh <build-dir>}
[ -f "$build/compile_commands.json" ] || { echo "no compile_commands.json in $build" >&2; exit 1; }
runner=$(command -v run-clang-tidy || command -v run-clang-tidy-14)
"$runner" -p "$build" -quiet -j "$(nproc)" "$root/src/" > "$build/clang-tidy.log" 2>&1 || {
    grep -E 'error:|warning:' "$build/clang-tidy.log" | sed 's/\x1b\[[0-9;]*m//g' | sort -u >&2
    echo "clang-tidy found problems (full log: $build/clang-tidy.log)" >&2
    exit 1
}
echo "clang-tidy: clean"
