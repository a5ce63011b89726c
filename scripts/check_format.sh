#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what clang-format makes of
# it, naming each such file; `--fix` rewrites them instead. Build folders
# (any top-level folder holding a CMakeCache.txt) are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format > /dev/null || { echo "clang-format is not installed" >&2; exit 1; }
folders=()
for d in */; do
  [ -e "${d}CMakeCache.txt" ] || folders+=("${d%/}")
done
mapfile -t files < <(find "${folders[@]}" \( -name '*.cpp' -o -name '*.h' \) -type f | sort)
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
mapfile -t drift < <(clang-format --dry-run "${files[@]}" 2>&1 |
                     sed -nE 's/^(.*):[0-9]+:[0-9]+: (warning|error): code should be clang-formatted.*/\1/p' |
                     sort -u)
if [ ${#drift[@]} -gt 0 ]; then
  echo "Not in clang-format's layout (scripts/check_format.sh --fix rewrites them):" >&2
  printf '  %s\n' "${drift[@]}" >&2
  exit 1
fi
echo "${#files[@]} files in clang-format's layout"
