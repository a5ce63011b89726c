#!/usr/bin/env bash
# Fuzzes the catalogue's data-file parser for a bounded time (seconds,
# default 60): scripts/fuzz_catalogue.sh [seconds]. A crash stops the run
# with a non-zero status and leaves the input in build-fuzz/.
set -euo pipefail
exec "$(dirname "$0")/fuzz.sh" "${1:-60}" fuzz_product_file
