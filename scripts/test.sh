#!/usr/bin/env bash
# Installs the packages, builds with warnings as errors, and runs every test.
# Tests that need windows start their own Xvfb servers; nothing touches the
# user's settings.
set -euo pipefail
cd "$(dirname "$0")/.."
# The tests type and name non-ASCII text; an account without a UTF-8 locale
# (no LANG at all, as in a fresh container) would fail them for its own sake.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
  export LC_ALL=C.UTF-8
fi
bash scripts/build.sh -DCORVALA_WARNINGS_AS_ERRORS=ON
ctest --test-dir build --output-on-failure --timeout 300 -j"$(nproc)"
