#!/usr/bin/env bash
# Installs the packages the project needs, then configures and builds it in
# build/: with --programs only the programs and their data, from the packages
# that build and run them; otherwise everything, tests and benchmarks too.
# Further arguments go to the CMake configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --programs ]; then
  shift
  bash scripts/setup.sh
  testing=OFF
else
  bash scripts/setup.sh --test
  testing=ON
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING="$testing" "$@"
cmake --build build -j"$(nproc)"
