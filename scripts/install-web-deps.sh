#!/usr/bin/env bash
# Installs the Debian packages the browser build and its test need, only those missing:
# the emscripten toolchain, headless Chromium and Python's websocket client for its
# DevTools protocol, and dpkg-dev for fetching the libraries' Debian sources.
set -euo pipefail

packages=(emscripten node-acorn chromium python3-websocket dpkg-dev python3)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
