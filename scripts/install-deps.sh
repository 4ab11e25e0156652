#!/usr/bin/env bash
# Installs the Debian packages that building, testing and playing Salon need, only those missing.
# Usage: install-deps.sh [PACKAGE...]  (the packages named instead of the build's own list)
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang clang-format clang-tidy libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev zlib1g-dev libcurl4-openssl-dev libpugixml-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-mixer-dev
  libavformat-dev libavcodec-dev libavutil-dev libswresample-dev
  openjdk-17-jdk-headless
  python3 python3-pil fonts-dejavu-core espeak-ng ffmpeg lame
  xvfb xdotool x11-apps x11-utils imagemagick libgl1-mesa-dri libglx-mesa0 mesa-utils
  dpkg-dev file desktop-file-utils lintian
)
[ $# -eq 0 ] || packages=("$@")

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
