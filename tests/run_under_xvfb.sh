#!/usr/bin/env bash
# Runs one command on a private Xvfb server, so tests that need windows can
# run side by side. The server is started without reset (a test may check
# what outlives its clients, such as the root window's wallpaper) and is
# always stopped when the command ends. XVFB_SCREEN sizes X screen 0;
# XVFB_MORE_SCREENS, blank-separated sizes, adds screens 1, 2, ...
set -u
: "${XVFB_SCREEN:=1920x1080x24}"
screens=(-screen 0 "$XVFB_SCREEN")
for size in ${XVFB_MORE_SCREENS:-}; do
  screens+=(-screen "$((${#screens[@]} / 3))" "$size")
done

# Listing a program's tests opens no window, so it runs without a server.
for argument in "$@"; do
  if [ "$argument" = --gtest_list_tests ]; then
    exec "$@"
  fi
done

fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 4 "${screens[@]}" -nolisten tcp -noreset 4>"$fifo" 2>/dev/null &
xvfb_pid=$!
read -r -t 10 display_number <"$fifo"
rm -f "$fifo"
if [ -z "${display_number:-}" ]; then
  echo "run_under_xvfb: Xvfb did not start" >&2
  kill "$xvfb_pid" 2>/dev/null
  exit 1
fi

runtime_dir=$(mktemp -d)
export DISPLAY=":$display_number"
# A test may stop and resume its own server.
export XVFB_PID="$xvfb_pid"
export XDG_RUNTIME_DIR="$runtime_dir"
export QT_QPA_PLATFORM=xcb
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
"$@"
status=$?
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
rm -rf "$runtime_dir"
exit "$status"
