#!/usr/bin/env bash
# Runs a real "/S" show on a private Xvfb server for a while and prints what
# it cost: processor time per second of show of the program and of the X
# server, frames per second, the frame drawing time (median and 99th
# percentile) and the longest time between two frames. Settings come from a
# temporary home, so the user's own are never touched.
#
#   scripts/bench_show.sh [--build DIR] [--flakes FREQUENCY] [--seconds N]
#                         [--size WxH] [--transitions] [--wav MEGABYTES]
#
# --flakes sets object_frequency (8 gives 160 flakes, 25 gives 500).
# --transitions changes the scene in every counted frame (captions off), so
# the show runs one transition effect after another; the script then also
# prints the largest processor time of one effect in the program.
# --wav makes the audio list one WAV file of that size (CD format: 44100 Hz,
# 16-bit stereo), which the first audio tick, a second into the show, opens
# while the frames run; the longest frame gap shows whether loading it held
# the show (the goal: no gap above two frame intervals of 35 ms).
set -euo pipefail

build="$(cd "$(dirname "$0")/.." && pwd)/build"
frequency=8
seconds=10
size=1920x1080
transitions=0
wav_megabytes=0
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --flakes) frequency="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --size) size="$2"; shift 2 ;;
    --transitions) transitions=1; shift ;;
    --wav) wav_megabytes="$2"; shift 2 ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
done
program="$build/saver/corvala-screensaver"
[ -x "$program" ] || { echo "no program at $program (build first, or give --build)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
show_pid=""
cleanup() {
  [ -n "$show_pid" ] && kill "$show_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CONFIG_DIRS="$work/xdg" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/corvala-screensaver" "$XDG_DATA_HOME" "$XDG_CONFIG_DIRS" "$work/install"
mkdir -m 700 "$XDG_RUNTIME_DIR"
{
  echo '[HKEY_CURRENT_USER\Software\Tarnix Corvala Screen Saver\Config]'
  echo "\"install_path\"=\"$work/install/\""
  echo "\"object_frequency\"=\"$frequency\""
  if [ "$transitions" = 1 ]; then
    echo '"cycle_speed_value"="0"'
    echo '"scroller_active"="0"'
  fi
  if [ "$wav_megabytes" -gt 0 ]; then
    echo '"run_once"="1"'
    echo '"audio_on"="1"'
    echo '"audio_seconds"="1"'
  fi
} >"$XDG_CONFIG_HOME/corvala-screensaver/HKEY_CURRENT_USER.reg"

# Little-endian fields of the WAV header, as printf escapes.
le() {
  local value=$1 bytes=$2 out="" i
  for ((i = 0; i < bytes; i++)); do
    out+=$(printf '\\x%02x' $(((value >> (8 * i)) & 255)))
  done
  printf '%s' "$out"
}
if [ "$wav_megabytes" -gt 0 ]; then
  wav="$work/long.wav"
  data_bytes=$((wav_megabytes * 1024 * 1024))
  printf "RIFF$(le $((36 + data_bytes)) 4)WAVEfmt $(le 16 4)$(le 1 2)$(le 2 2)$(le 44100 4)$(le 176400 4)$(le 4 2)$(le 16 2)data$(le "$data_bytes" 4)" >"$wav"
  head -c "$data_bytes" /dev/zero >>"$wav"
  mkdir -p "$XDG_DATA_HOME/corvala-screensaver"
  echo "$wav" >"$XDG_DATA_HOME/corvala-screensaver/Corvala Screen Saver Audio Files.dat"
fi

fifo="$work/display"
mkfifo "$fifo"
Xvfb -displayfd 4 -screen 0 "${size}x24" -nolisten tcp -noreset 4>"$fifo" 2>/dev/null &
xvfb_pid=$!
read -r -t 10 display_number <"$fifo"
export DISPLAY=":$display_number" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
export CORVALA_FRAME_STATS="$work/stats"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

"$program" /S &
show_pid=$!
sleep 2  # start-up and the first frames are not part of the measurement
x0=$(cpu_ticks "$xvfb_pid")
p0=$(cpu_ticks "$show_pid")
t0=$(date +%s.%N)
sleep "$seconds"
x1=$(cpu_ticks "$xvfb_pid")
p1=$(cpu_ticks "$show_pid")
t1=$(date +%s.%N)
kill -TERM "$show_pid"
wait "$show_pid" || true
show_pid=""

hz=$(getconf CLK_TCK)
stat() { awk -v k="$1" '$1 == k {print $2}' "$work/stats"; }
awk -v p="$((p1 - p0))" -v x="$((x1 - x0))" -v t0="$t0" -v t1="$t1" -v hz="$hz" \
    -v frames="$(stat frames)" -v secs="$(stat seconds)" \
    -v med="$(stat drawing_ms_median)" -v p99="$(stat drawing_ms_p99)" \
    -v gap="$(stat frame_gap_ms_max)" -v wav="$wav_megabytes" \
    -v flakes="$frequency" -v size="$size" -v transitions="$transitions" 'BEGIN {
  span = t1 - t0
  printf "show %s, object_frequency %s, %.1f s measured\n", size, flakes, span
  printf "program:  %5.2f %% of one core\n", 100 * p / hz / span
  printf "X server: %5.2f %% of one core\n", 100 * x / hz / span
  if (!transitions) {
    printf "frames per second: %.2f\n", frames / secs
    printf "frame drawing: median %.3f ms, 99th percentile %.3f ms\n", med, p99
  }
  if (wav > 0) printf "a %d MB WAV file opened a second into the show\n", wav
  printf "longest time between two frames: %.1f ms\n", gap
}'
if [ "$transitions" = 1 ]; then
  echo "transition effects: $(stat transitions), largest processor time of one: $(stat transition_cpu_s_max) s"
  echo "processor time of each, in turn (effects 1, 2, 3, 1, ...): $(awk '$1 == "transition_cpu_s" {$1 = ""; print}' "$work/stats")"
fi
