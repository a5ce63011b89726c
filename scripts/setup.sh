#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libx11-dev libxcb1-dev libx11-xcb-dev libxext-dev libxtst-dev libxkbcommon-dev x11-xkb-utils
  libxrandr-dev
  libsdl2-dev libsdl2-mixer-dev timgm6mb-soundfont
  fonts-liberation fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev clang clang-format
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick sox openbox
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
