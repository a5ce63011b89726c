# Sourced by the install tests: a temporary folder that is removed at the
# end, with a home of its own, and the install of the build into it.
# Arguments of the test: the cmake program and the build folder.
set -euo pipefail
cmake_command=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset XDG_CONFIG_HOME XDG_DATA_HOME
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# install_into PREFIX [DESTDIR]: the whole install, as the test's user.
install_into() {
  DESTDIR="${2:-}" "$cmake_command" --install "$build" --prefix "$1" \
    --component Unspecified >"$work/install.log"
}

manifest="$build/install_manifest_Unspecified.txt"
programs=(corvala-screensaver tarnix_products corvala-register-install)
