#!/usr/bin/env bash
# Installs the packages that build and run the programs, builds the programs
# and their data (no tests), installs them for the current user (under
# ~/.local) and starts the screen saver with the given switch, or in
# configuration mode when none is given.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --programs
cmake --install build --prefix "$HOME/.local"
exec "$HOME/.local/bin/corvala-screensaver" "$@"
