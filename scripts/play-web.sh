#!/usr/bin/env bash
# Builds the browser version of Salon into build-web/ and serves it on this machine:
# open the address it prints. Options: --port N (default 8000), --build-only.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-web
port=8000
serve=1
while [ $# -gt 0 ]; do
  case $1 in
    --port) port=${2:?--port needs a number}; shift 2 ;;
    --build-only) serve=0; shift ;;
    *) echo "usage: $0 [--port N] [--build-only]" >&2; exit 2 ;;
  esac
done

"$root/scripts/install-deps.sh"
"$root/scripts/install-web-deps.sh"
# Debian's emscripten runs on Debian's node, which finds acorn only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
jobs=${JOBS:-$(nproc)}
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$jobs" --target salon
[ "$serve" -eq 1 ] || exit 0

echo "Salon in the browser: http://127.0.0.1:$port/  (?size=WxH for another frame; Ctrl-C stops)"
exec python3 "$root/tests/extra/web/serve.py" --port "$port" "$build/page"
