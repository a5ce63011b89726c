#!/usr/bin/env bash
# Screenshots of every settings window, taken on a private Xvfb server with a
# temporary home, so a reviewer can look at them. The windows are opened the
# way a user does, with their access keys.
#   scripts/screenshot_dialogs.sh [build folder] [output folder]
set -euo pipefail

build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-screenshots/dialogs}")
program="$build/saver/corvala-screensaver"
register="$build/saver/corvala-register-install"
mkdir -p "$out"

home=$(mktemp -d)
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_CONFIG_DIRS="$home/etc/xdg" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -p "$home/install"
"$register" "$home/install"

fifo="$home/display"
mkfifo "$fifo"
Xvfb -displayfd 4 -screen 0 1280x800x24 -nolisten tcp 4>"$fifo" 2>/dev/null &
xvfb_pid=$!
read -r -t 10 display_number <"$fifo"
export DISPLAY=":$display_number"
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT

# Waits for the window and gives it the keyboard (there is no window
# manager to do that).
focus() {
  local id
  id=$(timeout 10 xdotool search --sync --name "^$1\$" | head -n 1)
  xdotool windowfocus --sync "$id"
  sleep 0.5
}

# Focuses the window and saves the screen as <name>.png.
shoot() {
  local title=$1 name=$2
  focus "$title"
  import -window root "$out/$name.png"
  echo "$out/$name.png"
}

"$program" /C &
program_pid=$!
shoot "Corvala Screen Saver Configuration" configuration
xdotool key alt+a
shoot "About Corvala Screen Saver" about
xdotool key Escape
focus "Corvala Screen Saver Configuration"
xdotool key alt+o
shoot "Screen Saver Options" options
xdotool key alt+c
shoot "Edit Screen Saver Captions" captions
xdotool key alt+c
focus "Screen Saver Options"
xdotool key alt+p
shoot "Change  Password" change_password
xdotool type "secret"
shoot "Change  Password" change_password_typed
