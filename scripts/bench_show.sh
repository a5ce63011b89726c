#!/usr/bin/env bash
# Runs real "/S" shows on private Xvfb servers and prints what they cost:
# processor time per second of show of the program and of the X server,
# frames per second, the frame drawing time (median and 99th percentile), the
# longest time between two frames and the program's peak memory. Settings come from a temporary home, so the
# user's own are never touched.
#
#   scripts/bench_show.sh [--build DIR] [--against DIR] [--runs N]
#                         [--flakes FREQUENCY] [--seconds N] [--size WxH]
#                         [--captions] [--music] [--transitions] [--wav MEGABYTES]
#
# --build A --against B measures two builds side by side: their runs take
# turns (A, B, A, B, ...), each on a fresh X server, so that both see the
# same load; the summary gives each figure's median over the runs of each
# build and the ratio B/A (below 1: B costs less). --runs is the number of
# runs of each build (3 by default). Every run prints the load average of the
# machine as it began.
# --flakes sets object_frequency (8 gives 160 flakes, 25 gives 500).
# --captions shows the show's own captions with a pause of 50 frames between
# them, so that they move through most of the run; without it captions stay
# off. --music plays the ten tunes in turn, synthesized in real time into
# /dev/null; without it audio stays off.
# --transitions changes the scene in every counted frame (captions off), so
# the show runs one transition effect after another; the figures are then
# the processor time of the program and the X server and the largest
# processor time of one effect in the program.
# --wav makes the audio list one WAV file of that size (CD format: 44100 Hz,
# 16-bit stereo), which the first audio tick, a second into the show, opens
# while the frames run; the longest frame gap shows whether loading it held
# the show (the goal: no gap above two frame intervals of 35 ms).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
builds=("$root/build")
runs=3
frequency=8
seconds=10
size=1920x1080
captions=0
music=0
transitions=0
wav_megabytes=0
while [ $# -gt 0 ]; do
  case "$1" in
    --build) builds[0]="$2"; shift 2 ;;
    --against) builds[1]="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --flakes) frequency="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --size) size="$2"; shift 2 ;;
    --captions) captions=1; shift ;;
    --music) music=1; shift ;;
    --transitions) transitions=1; shift ;;
    --wav) wav_megabytes="$2"; shift 2 ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
done
for build in "${builds[@]}"; do
  [ -x "$build/programs/corvala-screensaver" ] ||
    { echo "no program at $build/programs/corvala-screensaver (build first)" >&2; exit 1; }
done

scratch=$(mktemp -d)
xvfb_pid=""
show_pid=""
cleanup() {
  [ -n "$show_pid" ] && kill "$show_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# Little-endian fields of the WAV header, as printf escapes.
le() {
  local value=$1 bytes=$2 out="" i
  for ((i = 0; i < bytes; i++)); do
    out+=$(printf '\\x%02x' $(((value >> (8 * i)) & 255)))
  done
  printf '%s' "$out"
}
if [ "$wav_megabytes" -gt 0 ]; then
  wav="$scratch/long.wav"
  data_bytes=$((wav_megabytes * 1024 * 1024))
  printf "RIFF$(le $((36 + data_bytes)) 4)WAVEfmt $(le 16 4)$(le 1 2)$(le 2 2)$(le 44100 4)$(le 176400 4)$(le 4 2)$(le 16 2)data$(le "$data_bytes" 4)" >"$wav"
  head -c "$data_bytes" /dev/zero >>"$wav"
fi

# Processor time of a process in nanoseconds, all its threads together, those
# that ended during the run included: the process's own processor-time clock
# (the clock id glibc's clock_getcpuclockid gives). The clock ticks of
# /proc/PID/stat come in hundredths of a second, too coarse for a show that
# takes a few of them per second, and adding up the threads' schedstat loses
# every thread that ends between the two readings (the tunes' decoders).
cpu_ns() {
  perl -MTime::HiRes=clock_gettime -e 'printf "%.0f\n", 1e9 * clock_gettime(((~(0 + $ARGV[0])) << 3) | 2)' "$1"
}
peak_kb() { awk '$1 == "VmHWM:" {print $2}' "/proc/$1/status"; }

# Writes the settings of a run into a fresh home under $1; the tunes come
# from the build $2.
prepare_home() {
  local work="$1" build="$2"
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
  export XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_DIRS="$work/xdg"
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p "$XDG_CONFIG_HOME/corvala-screensaver" "$XDG_DATA_HOME" "$XDG_CONFIG_DIRS" \
    "$work/install"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  if [ "$music" = 1 ]; then cp "$build"/tunes/*.mid "$work/install/"; fi
  if [ "$wav_megabytes" -gt 0 ]; then
    mkdir -p "$XDG_DATA_HOME/corvala-screensaver"
    echo "$wav" >"$XDG_DATA_HOME/corvala-screensaver/Corvala Screen Saver Audio Files.dat"
  fi
  {
    echo '[HKEY_CURRENT_USER\Software\Tarnix Corvala Screen Saver\Config]'
    echo "\"install_path\"=\"$work/install/\""
    echo "\"object_frequency\"=\"$frequency\""
    if [ "$wav_megabytes" -gt 0 ]; then
      echo '"run_once"="1"'
      echo '"audio_on"="1"'
      echo '"audio_seconds"="1"'
    else
      echo "\"audio_on\"=\"$music\""
    fi
    if [ "$transitions" = 1 ]; then
      echo '"cycle_speed_value"="0"'
      echo '"scroller_active"="0"'
    elif [ "$captions" = 1 ]; then
      echo '"scroller_active"="1"'
      echo '"scroller_delay"="1"'
    else
      echo '"scroller_active"="0"'
    fi
  } >"$XDG_CONFIG_HOME/corvala-screensaver/HKEY_CURRENT_USER.reg"
}

# One run of build $1 on a fresh X server; appends one line of figures to $2:
# program %, X server %, frames per second, median ms, 99th percentile ms,
# peak MB, largest effect s, longest frame gap ms, load average.
run_once() {
  local build="$1" out="$2" work
  work=$(mktemp -d "$scratch/run.XXXX")
  prepare_home "$work" "$build"
  local load
  load=$(cut -d' ' -f1 /proc/loadavg)

  mkfifo "$work/display"
  Xvfb -displayfd 4 -screen 0 "${size}x24" -nolisten tcp -noreset 4>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  local display_number
  read -r -t 10 display_number <"$work/display"
  export DISPLAY=":$display_number" QT_QPA_PLATFORM=xcb
  export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
  export CORVALA_FRAME_STATS="$work/stats"

  "$build/programs/corvala-screensaver" /S 2>"$work/log" &
  show_pid=$!
  sleep 2 # start-up and the first frames are not part of the measurement
  local x0 p0 t0 x1 p1 t1 peak
  x0=$(cpu_ns "$xvfb_pid")
  p0=$(cpu_ns "$show_pid")
  t0=$(date +%s.%N)
  sleep "$seconds"
  x1=$(cpu_ns "$xvfb_pid")
  p1=$(cpu_ns "$show_pid")
  t1=$(date +%s.%N)
  peak=$(peak_kb "$show_pid")
  kill -TERM "$show_pid"
  wait "$show_pid" || true
  show_pid=""
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""

  stat() { awk -v k="$1" '$1 == k {print $2}' "$work/stats"; }
  awk -v p="$((p1 - p0))" -v x="$((x1 - x0))" -v t0="$t0" -v t1="$t1" \
      -v frames="$(stat frames)" -v secs="$(stat seconds)" -v med="$(stat drawing_ms_median)" \
      -v p99="$(stat drawing_ms_p99)" -v peak="$peak" -v effect="$(stat transition_cpu_s_max)" \
      -v gap="$(stat frame_gap_ms_max)" -v load="$load" 'BEGIN {
    span = t1 - t0
    printf "%.3f %.3f %.2f %.3f %.3f %.1f %.3f %.1f %s\n", 100 * p / 1e9 / span,
           100 * x / 1e9 / span, frames / secs, med, p99, peak / 1024, effect, gap, load
  }' >>"$out"
  if [ "$transitions" = 1 ]; then
    echo "  effects (1, 2, 3, 1, ...), processor seconds each:$(awk '$1 == "transition_cpu_s" {$1 = ""; print}' "$work/stats")"
  fi
  rm -rf "$work"
}

names=(A B)
echo "show $size, object_frequency $frequency, $seconds s measured per run, captions $captions," \
     "music $music, transitions $transitions, WAV of $wav_megabytes MB"
for ((run = 1; run <= runs; ++run)); do
  for i in "${!builds[@]}"; do
    run_once "${builds[$i]}" "$scratch/${names[$i]}"
    echo "run $run ${names[$i]}: $(tail -n 1 "$scratch/${names[$i]}" | awk '{
      printf "load %s, program %s %%, X server %s %%, %s fps, drawing median %s ms, p99 %s ms, peak %s MB, largest effect %s s, longest frame gap %s ms", $9, $1, $2, $3, $4, $5, $6, $7, $8}')"
  done
done

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
figures=("program, % of one core" "X server, % of one core" "frames per second"
         "drawing median, ms" "drawing p99, ms" "peak memory, MB" "largest effect, s" "longest frame gap, ms")
echo
for i in "${!builds[@]}"; do echo "${names[$i]}: ${builds[$i]}"; done
printf "%-26s %10s" "median of $runs runs" "A"
[ "${#builds[@]}" = 2 ] && printf " %10s %8s" "B" "B/A"
echo
for f in "${!figures[@]}"; do
  a=$(awk -v c=$((f + 1)) '{print $c}' "$scratch/A" | median)
  printf "%-26s %10s" "${figures[$f]}" "$a"
  if [ "${#builds[@]}" = 2 ]; then
    b=$(awk -v c=$((f + 1)) '{print $c}' "$scratch/B" | median)
    printf " %10s %8s" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN {print (a == 0) ? "-" : sprintf("%.2f", b / a)}')"
  fi
  echo
done
