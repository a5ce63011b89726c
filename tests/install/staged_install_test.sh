#!/usr/bin/env bash
# A staged install, as a packager makes one: each program's link in bin/ is
# relative and reaches the program inside the stage, the manifest lists every
# file and link the install made, and nothing is written outside the stage,
# neither at the final prefix nor in the settings of whoever builds.
source "$(dirname "$0")/install_into.sh"
export HOME="$work/home"
mkdir "$HOME"
prefix="$work/usr"
stage="$work/stage"
install_into "$prefix" "$stage"

root="$stage$prefix"
for program in "${programs[@]}"; do
  link="$root/bin/$program"
  if [ ! -L "$link" ]; then
    fail "bin/$program is not a link"
    continue
  fi
  case "$(readlink "$link")" in
    /*) fail "bin/$program points at an absolute path: $(readlink "$link")" ;;
  esac
  [ "$(realpath "$link")" = "$root/lib/corvala-screensaver/$program" ] ||
    fail "bin/$program does not reach lib/corvala-screensaver/$program"
  [ -x "$root/lib/corvala-screensaver/$program" ] || fail "$program is not installed"
done

# The manifest names the files where they will be, without the stage.
if ! diff <(find "$stage" ! -type d | sed "s|^$stage||" | sort) <(sort "$manifest"); then
  fail "the manifest does not list exactly what the install made"
fi
[ -z "$(ls -A "$HOME")" ] || fail "the install wrote into HOME: $(find "$HOME" | tr '\n' ' ')"
[ ! -e "$prefix" ] || fail "the install wrote into the final prefix"

echo "staged install: $failures failed"
[ "$failures" -eq 0 ]
