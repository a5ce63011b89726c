#!/usr/bin/env bash
# Plays every default tune through SDL2_mixer and FluidSynth, as the screen
# saver does, with SDL's disk driver capturing the sound, and checks it with
# sox: the whole tune for its length, its peak and the loudness of every
# 10-second window, and each track on its own so that no part is silent.
# FluidSynth's sequencer follows the wall clock, so the renders run in real
# time, one per processor at a time; a busier machine stretches them.
# Usage: scripts/render_tunes.sh [build folder] [output folder]
# With ANALYSE_ONLY=1 it checks the recordings of an earlier run again.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
tunes=$build/tunes
out=${2:-$build/tune-renders}
mkdir -p "$out"

g++ -std=c++20 -O1 -Wall -Wextra "$here/render_tune.cpp" -o "$out/render_tune" \
    $(pkg-config --cflags --libs SDL2_mixer)

track_count() { od -An -tu1 -j10 -N2 "$1" | awk '{print $1 * 256 + $2}'; }

render() {  # tune file, track number or "all"
  local name raw solo=()
  name=$(basename "$1" .mid)
  raw=$out/$name.raw
  if [ "$2" != all ]; then
    raw=$out/$name.track$2.raw
    solo=("$2")
  fi
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$raw "$out/render_tune" "$1" "${solo[@]}" 2>/dev/null
}
export -f render
export out

jobs=()
for file in "$tunes"/*.mid; do
  jobs+=("$file all")
  for ((track = 1; track < $(track_count "$file"); track++)); do jobs+=("$file $track"); done
done
if [ -z "${ANALYSE_ONLY:-}" ]; then
  echo "rendering ${#jobs[@]} recordings in real time..."
  printf '%s\n' "${jobs[@]}" | xargs -P "$(nproc)" -L 1 bash -c 'render "$0" "$1"'
fi

stat_of() {  # raw file, sox stats line label, [trim arguments]
  local raw=$1 label=$2
  shift 2
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$raw" -n ${1:+trim "$@"} stats 2>&1 |
    awk -v label="$label" 'index($0, label) == 1 {split(substr($0, length(label) + 1), v, " "); print v[1]}'
}

failed=0
fail() { echo "  FAULT: $*"; failed=1; }
below() { awk -v a="$1" -v b="$2" 'BEGIN {exit !(a < b)}'; }

for file in "$tunes"/*.mid; do
  name=$(basename "$file" .mid)
  raw=$out/$name.raw
  length=$(stat_of "$raw" "Length s")
  peak=$(stat_of "$raw" "Pk lev dB")
  rms=$(stat_of "$raw" "RMS lev dB")
  printf '%-34s %6.1f s  peak %6.2f dB  RMS %6.2f dB\n' "$name" "$length" "$peak" "$rms"
  below "$length" 60 && fail "shorter than a minute"
  below 185 "$length" && fail "longer than three minutes"
  below -0.5 "$peak" && fail "peak at full scale: clipping"
  below "$rms" -30 && fail "too quiet overall"
  below -10 "$rms" && fail "too loud overall"
  windows=""
  for ((start = 0; start + 10 <= ${length%.*}; start += 10)); do
    level=$(stat_of "$raw" "RMS lev dB" "$start" 10)
    windows+=" ${level%.*}"
    below "$level" -40 && fail "near silence from ${start} s"
  done
  echo "  RMS per 10 s:$windows"
  parts=""
  for ((track = 1; track < $(track_count "$file"); track++)); do
    level=$(stat_of "$out/$name.track$track.raw" "RMS lev dB")
    parts+=" $track:${level%.*}"
    below "$level" -50 && fail "track $track is silent"
  done
  echo "  RMS per track (dB):$parts"
done
exit $failed
