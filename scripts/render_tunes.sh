#!/usr/bin/env bash
# Plays every default tune through SDL2_mixer and FluidSynth, as the screen
# saver does, with SDL's disk driver capturing the sound, and checks it with
# sox: the whole tune for its length, its peak and the loudness of every
# 10-second window; the melody parts against the accompaniment, which must be
# at least 6 dB quieter; and each track on its own so that no part is silent.
# FluidSynth's sequencer follows the wall clock, so the renders run in real
# time, one per processor at a time; a busier machine stretches them.
# Usage: scripts/render_tunes.sh [--seconds N] [build folder] [output folder]
# --seconds N plays only the first N seconds of each tune, which skips the
# length check and the per-track renders (a part may enter later).
# With ANALYSE_ONLY=1 it checks the recordings of an earlier run again.
set -euo pipefail

seconds=""
if [ "${1:-}" = --seconds ]; then
  seconds=${2:?--seconds needs a number}
  shift 2
fi
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
tunes=$build/tunes
out=${2:-$build/tune-renders}
mkdir -p "$out"

g++ -std=c++20 -O1 -Wall -Wextra "$here/render_tune.cpp" -o "$out/render_tune" \
    $(pkg-config --cflags --libs SDL2_mixer)

# Track numbers of the parts that carry the tune, and of all the others.
tracks_named() {  # tune file, "melody" or "accompaniment"
  "$out/render_tune" "$1" --names |
    awk -v want="$2" 'NR > 1 && (tolower($0) ~ /melody/) == (want == "melody") {print $1}' |
    paste -sd ' '
}

render() {  # tune file, recording name, track numbers...
  local file=$1 raw=$out/$(basename "$1" .mid)$2.raw
  shift 2
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$raw "$out/render_tune" "$file" \
    ${seconds:+--seconds "$seconds"} "$@" 2>/dev/null
}
export -f render
export out seconds

track_count() { od -An -tu1 -j10 -N2 "$1" | awk '{print $1 * 256 + $2}'; }

jobs=()
for file in "$tunes"/*.mid; do
  jobs+=("$file ''")
  jobs+=("$file .melody $(tracks_named "$file" melody)")
  jobs+=("$file .accompaniment $(tracks_named "$file" accompaniment)")
  if [ -z "$seconds" ]; then
    for ((track = 1; track < $(track_count "$file"); track++)); do jobs+=("$file .track$track $track"); done
  fi
done
if [ -z "${ANALYSE_ONLY:-}" ]; then
  echo "rendering ${#jobs[@]} recordings in real time${seconds:+, $seconds s each}..."
  printf '%s\n' "${jobs[@]}" | xargs -P "$(nproc)" -L 1 bash -c 'render "$@"' render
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
  if [ -z "$seconds" ]; then
    below "$length" 60 && fail "shorter than a minute"
    below 185 "$length" && fail "longer than three minutes"
  fi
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
  melody=$(stat_of "$out/$name.melody.raw" "RMS lev dB")
  accompaniment=$(stat_of "$out/$name.accompaniment.raw" "RMS lev dB")
  lead=$(awk -v m="$melody" -v a="$accompaniment" 'BEGIN {printf "%.1f", m - a}')
  printf '  melody %6.2f dB, accompaniment %6.2f dB: melody %s dB above\n' \
    "$melody" "$accompaniment" "$lead"
  below "$lead" 6 && fail "melody less than 6 dB above its accompaniment"
  if [ -z "$seconds" ]; then
    parts=""
    for ((track = 1; track < $(track_count "$file"); track++)); do
      level=$(stat_of "$out/$name.track$track.raw" "RMS lev dB")
      parts+=" $track:${level%.*}"
      below "$level" -50 && fail "track $track is silent"
    done
    echo "  RMS per track (dB):$parts"
  fi
done
exit $failed
