#!/usr/bin/env bash
# Plays every default tune through SDL2_mixer and FluidSynth, as the screen
# saver does, with SDL's disk driver capturing the sound, and checks it with
# sox: the whole tune for its length, its peak, its level and the loudness of
# every 10-second window, whose loudest and softest, leaving out the first and
# the last, must lie at least 4 dB apart so the tune swells and falls; the
# melody parts against the accompaniment, which must be at least 6 dB
# quieter; each track on its own, which must lie within 30 dB of the whole
# tune or be lost under the others; and the quiet carols, at least 4 dB below
# the softest of the lively tunes. A table of these figures ends the report.
# FluidSynth's sequencer follows the wall clock, so the renders run in real
# time, one per processor at a time; a busier machine stretches them.
# Usage: scripts/render_tunes.sh [--seconds N] [build folder] [output folder]
# --seconds N plays only the first N seconds of each tune, which skips the
# length, swell and level checks and the per-track renders (a part may enter
# later).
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

# The tunes meant to be heard softly; every other tune is a lively one.
quiet_carols=" silent_night o_christmas_tree auld_lang_syne "
swell_at_least=4
quiet_below_lively=4

failed=0
fail() { echo "  FAULT: $*"; failed=1; }
below() { awk -v a="$1" -v b="$2" 'BEGIN {exit !(a < b)}'; }
table=""
loudest_quiet="" softest_lively=""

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
  windows="" loudest="" softest=""
  for ((start = 0; start + 10 <= ${length%.*}; start += 10)); do
    level=$(stat_of "$raw" "RMS lev dB" "$start" 10)
    windows+=" ${level%.*}"
    below "$level" -40 && fail "near silence from ${start} s"
    # The intro and the ending, which slows and fades, are left out.
    if [ "$start" -gt 0 ] && [ $((start + 20)) -le "${length%.*}" ]; then
      if [ -z "$loudest" ] || below "$loudest" "$level"; then loudest=$level; fi
      if [ -z "$softest" ] || below "$level" "$softest"; then softest=$level; fi
    fi
  done
  echo "  RMS per 10 s:$windows"
  swell=$(awk -v a="${loudest:-0}" -v b="${softest:-0}" 'BEGIN {printf "%.1f", a - b}')
  if [ -z "$seconds" ]; then
    echo "  swell: $swell dB between the softest and the loudest window but the first and last"
    below "$swell" "$swell_at_least" && fail "phrases swell less than $swell_at_least dB"
    if [[ $quiet_carols == *" $name "* ]]; then
      mood=quiet
      if [ -z "$loudest_quiet" ] || below "$loudest_quiet" "$rms"; then loudest_quiet=$rms; fi
    else
      mood=lively
      if [ -z "$softest_lively" ] || below "$rms" "$softest_lively"; then softest_lively=$rms; fi
    fi
  fi
  melody=$(stat_of "$out/$name.melody.raw" "RMS lev dB")
  accompaniment=$(stat_of "$out/$name.accompaniment.raw" "RMS lev dB")
  lead=$(awk -v m="$melody" -v a="$accompaniment" 'BEGIN {printf "%.1f", m - a}')
  printf '  melody %6.2f dB, accompaniment %6.2f dB: melody %s dB above\n' \
    "$melody" "$accompaniment" "$lead"
  below "$lead" 6 && fail "melody less than 6 dB above its accompaniment"
  table+=$(printf '%-34s %-6s %7.2f %7.1f %7.1f %7.2f' "$name" "${mood:--}" "$rms" "$swell" \
    "$lead" "$peak")$'\n'
  if [ -z "$seconds" ]; then
    parts=""
    for ((track = 1; track < $(track_count "$file"); track++)); do
      level=$(stat_of "$out/$name.track$track.raw" "RMS lev dB")
      parts+=" $track:${level%.*}"
      below "$level" "$(awk -v r="$rms" 'BEGIN {print r - 30}')" &&
        fail "track $track is more than 30 dB below the whole tune: as good as silent"
    done
    echo "  RMS per track (dB):$parts"
  fi
done

echo
printf '%-34s %-6s %7s %7s %7s %7s\n' tune mood "RMS dB" "swell" "lead" "peak"
printf '%s' "$table"
if [ -z "$seconds" ] && [ -n "$loudest_quiet" ] && [ -n "$softest_lively" ]; then
  gap=$(awk -v a="$softest_lively" -v b="$loudest_quiet" 'BEGIN {printf "%.1f", a - b}')
  echo "the loudest quiet carol lies $gap dB below the softest lively tune"
  below "$gap" "$quiet_below_lively" && fail "quiet carols less than $quiet_below_lively dB below the lively tunes"
fi
exit $failed
