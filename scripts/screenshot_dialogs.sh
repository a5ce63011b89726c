#!/usr/bin/env bash
# Pictures of every window of both programs and of every message box that can
# be reached without a network, taken on a private Xvfb server with a
# temporary home and a temporary installation of the build, so a reviewer can
# look at them. The windows are opened the way a user does, with their access
# keys; each step waits for the window it needs by its title, never for a
# while. The programs find no web browser, so the browser messages show.
#   scripts/screenshot_dialogs.sh [build folder] [output folder]
set -euo pipefail
# xdotool types the non-ASCII passwords only in a UTF-8 locale, which an
# account without LANG lacks; run straight from ctest, nothing else sets it.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
  export LC_ALL=C.UTF-8
fi

build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-screenshots/dialogs}")
mkdir -p "$out"

home=$(mktemp -d)
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_CONFIG_DIRS="$home/etc/xdg" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$home/runtime"
unset BROWSER
mkdir -m 700 "$XDG_RUNTIME_DIR"
cmake --install "$build" --prefix "$home/prefix" >/dev/null
lib="$home/prefix/lib/corvala-screensaver"
saver="$lib/corvala-screensaver"
catalogue="$lib/tarnix_products"
no_programs="$home/no-programs"
mkdir -p "$no_programs"

fifo="$home/display"
mkfifo "$fifo"
Xvfb -displayfd 4 -screen 0 1280x800x24 -nolisten tcp -noreset 4>"$fifo" 2>/dev/null &
xvfb_pid=$!
read -r -t 10 display_number <"$fifo"
export DISPLAY=":$display_number"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT

# Starts a program of the installation without a browser to find.
start() {
  PATH="$no_programs" "$@" &
  pids+=($!)
}

pattern() { printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')"; }

# Waits until a window with the title is shown, and gives its id.
window() {
  timeout 20 xdotool search --sync --onlyvisible --name "$(pattern "$1")" | head -n 1
}

# Waits until no window with the title is shown.
gone() {
  local waited=0
  while xdotool search --onlyvisible --name "$(pattern "$1")" >/dev/null; do
    waited=$((waited + 1))
    [ "$waited" -lt 400 ] || { echo "still open: $1" >&2; exit 1; }
    xdotool sleep 0.05
  done
}

# Waits for the window and gives it the keyboard (there is no window
# manager to do that).
focus() { xdotool windowfocus --sync "$(window "$1")"; }

# Saves the screen as <name>.png once the window is shown.
picture() {
  window "$1" >/dev/null
  import -window root "$out/$2.png"
  echo "$out/$2.png"
}

# Focuses the window, saves the picture, then presses the keys.
shoot() {
  local title=$1 name=$2
  shift 2
  focus "$title"
  picture "$title" "$name"
  [ $# -eq 0 ] || xdotool key "$@"
}

product="Corvala Screen Saver"
configuration="Corvala Screen Saver Configuration"
captions="Edit Screen Saver Captions"
audio="Edit Screen Saver Audio Files ( .wav .mid )"
password="Change  Password"
products="Tarnix Software Product Information - Visit Us On The Web!"

# Without an installation path the program says so and ends.
XDG_CONFIG_HOME="$home/not-installed" start "$saver" /C
shoot "$product" start_up_message Return
wait "${pids[-1]}" || true

start "$saver" /C
shoot "$configuration" configuration
mv "$catalogue" "$catalogue.away"
xdotool key alt+t
shoot "Error!" configuration_catalogue_missing Return
gone "Error!"
mv "$catalogue.away" "$catalogue"

focus "$configuration"
xdotool key alt+a
shoot "About $product" about alt+s
shoot "scrnsave:$product" about_system_info_unavailable Return
gone "scrnsave:$product"
focus "About $product"
xdotool key alt+c
shoot "Error!" about_browser_error Return
gone "Error!"
focus "About $product"
xdotool key Escape
gone "About $product"

focus "$configuration"
xdotool key alt+o
shoot "Screen Saver Options" options alt+c
shoot "$captions" captions Tab
xdotool type "A caption"
# Enter adds the caption until the list is full.
for _ in $(seq 100); do
  xdotool search --onlyvisible --name "$(pattern "$product")" >/dev/null && break
  xdotool key Return
done
shoot "$product" captions_full Return
gone "$product"
focus "$captions"
xdotool key alt+c
gone "$captions"

# A full audio list, so "Add All" meets the limit.
tune=$(find "$lib" -name '*.mid' | head -n 1)
for _ in $(seq 500); do printf '%s\r\n' "$tune"; done \
  >"$XDG_DATA_HOME/corvala-screensaver/$product Audio Files.dat"
focus "Screen Saver Options"
xdotool key alt+e
shoot "$audio" audio alt+a
shoot "Screen Saver Audio Files" audio_full Return
gone "Screen Saver Audio Files"
focus "$audio"
xdotool key alt+c
gone "$audio"

focus "Screen Saver Options"
xdotool key alt+p
shoot "$password" change_password
xdotool type "one"
xdotool key Tab
xdotool type "two"
xdotool key Tab space
shoot "Microsoft Windows" password_mismatch Return
gone "Microsoft Windows"
# Both entries again, from the first box, then "OK".
retype() {
  focus "$password"
  xdotool key shift+Tab shift+Tab ctrl+a
  xdotool type "$1"
  xdotool key Tab ctrl+a
  xdotool type "$1"
  xdotool key Tab space
}
retype "$(printf 'a%.0s' $(seq 31))"
shoot "Change Password" password_too_long Return
gone "Change Password"
retype "☃"
shoot "Change Password" password_character Return
gone "Change Password"
focus "$password"
xdotool key Tab space
gone "$password"
focus "Screen Saver Options"
xdotool key alt+o
gone "Screen Saver Options"

focus "$configuration"
xdotool key alt+t
shoot "$products" catalogue space
shoot "Error!" catalogue_browser_error Return
gone "Error!"
focus "$products"
xdotool key alt+e
gone "$products"

# The catalogue without its data files.
mkdir -p "$home/bare"
cp "$catalogue" "$home/bare/"
start "$home/bare/tarnix_products"
shoot "File I/O Error" catalogue_file_error Return
shoot "$products" catalogue_empty alt+e
gone "$products"

focus "$configuration"
xdotool key alt+e
gone "$configuration"

# A show with the system's password option on asks for the password. The
# show holds the keyboard, so the prompt and its message are only pictured.
printf '\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"ScreenSaveUsePassword"="1"\n' \
  >>"$XDG_CONFIG_HOME/corvala-screensaver/HKEY_CURRENT_USER.reg"
start "$saver" /S
window "screen saver running" >/dev/null
# The show drops the input of one frame in 80, so a key may go unanswered.
for _ in $(seq 5); do
  xdotool key space
  timeout 2 xdotool search --sync --onlyvisible --name "$(pattern "Screen Saver Password")" \
    >/dev/null && break
done
picture "Screen Saver Password" password_prompt
xdotool type "wrong"
xdotool key Return
picture "Passwords" password_wrong
