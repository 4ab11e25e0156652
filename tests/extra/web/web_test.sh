#!/usr/bin/env bash
# The browser build as a player meets it: the play command's build (build-web/, its
# libraries compiled once and kept there), then the page in headless Chromium
# (web_test.py), checked against the native runner NATIVE_SALON.
# Usage: tests/extra/web/web_test.sh ROOT NATIVE_SALON
set -euo pipefail
root=${1:?usage: web_test.sh ROOT NATIVE_SALON}
salon=${2:?usage: web_test.sh ROOT NATIVE_SALON}

"$root/scripts/play-web.sh" --build-only
# Debian's interpreter: it carries the websocket client and PIL installed with apt.
/usr/bin/python3 "$root/tests/extra/web/web_test.py" "$root/build-web/page" "$salon" "${@:3}"
