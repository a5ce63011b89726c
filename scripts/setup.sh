#!/usr/bin/env bash
# Installs the Debian packages the project needs: those that build and run
# the programs, and with --test also those the tests and benchmarks add.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

run_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libx11-dev libxcb1-dev libx11-xcb-dev libxext-dev libxkbcommon-dev
  libxrandr-dev
  libsdl2-dev libsdl2-mixer-dev timgm6mb-soundfont
  fonts-liberation fonts-dejavu-core
  # Captions in Chinese, Japanese and Korean, and colour emoji.
  fonts-wqy-microhei
  fonts-noto-color-emoji
)

test_packages=(
  libxtst-dev x11-xkb-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format
  # The sanitizers' runtimes (LeakSanitizer's too) for clang.
  libclang-rt-14-dev
  xvfb xauth xdotool x11-utils x11-xserver-utils openbox
  imagemagick sox
)

packages=("${run_packages[@]}")
if [ "${1:-}" = --test ]; then
  packages+=("${test_packages[@]}")
fi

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
