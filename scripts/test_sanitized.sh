#!/usr/bin/env bash
# Builds the logic tests with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitized/ and runs them. The build
# runs the picture and tune generators, so they run sanitized too; any
# finding fails the build or the test. Warnings are errors, as with GCC.
# Optimised lightly, with line tables only: it builds faster and still
# names the line of each finding.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
  export LC_ALL=C.UTF-8
fi
bash scripts/setup.sh --test
CXX=clang++ cmake -S . -B build-sanitized -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DCORVALA_SANITIZE=ON -DCORVALA_WARNINGS_AS_ERRORS=ON
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/leak_suppressions.txt"
cmake --build build-sanitized --target logic_tests -j"$(nproc)"
ctest --test-dir build-sanitized -L logic --output-on-failure --timeout 300 -j"$(nproc)"
