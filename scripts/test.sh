#!/usr/bin/env bash
# Installs the packages, builds with warnings as errors, and runs every test.
# Tests that need windows start their own Xvfb servers; nothing touches the
# user's settings.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh -DCORVALA_WARNINGS_AS_ERRORS=ON
ctest --test-dir build --output-on-failure --timeout 300 -j"$(nproc)"
