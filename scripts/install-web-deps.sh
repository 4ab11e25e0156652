#!/usr/bin/env bash
# Installs the Debian packages the browser build and its test need, only those missing:
# the emscripten toolchain, headless Chromium and Python's websocket client for its
# DevTools protocol, and dpkg-dev for fetching the libraries' Debian sources.
set -euo pipefail
exec "$(dirname "$0")/install-deps.sh" emscripten node-acorn chromium python3-websocket dpkg-dev \
  python3
