#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what clang-format makes of
# it, naming each such file; `--fix` rewrites them instead. Build folders
# (any top-level folder holding a CMakeCache.txt) are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
folders=()
for d in */; do
  [ -e "${d}CMakeCache.txt" ] || folders+=("${d%/}")
done
mapfile -t files < <(find "${folders[@]}" \( -name '*.cpp' -o -name '*.h' \) -type f | sort)
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
drift=()
for f in "${files[@]}"; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || drift+=("$f")
done
if [ ${#drift[@]} -gt 0 ]; then
  echo "Not in clang-format's layout (scripts/check_format.sh --fix rewrites them):" >&2
  printf '  %s\n' "${drift[@]}" >&2
  exit 1
fi
echo "${#files[@]} files in clang-format's layout"
