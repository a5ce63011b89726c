// How each part of an arrangement plays its line: the melody as written, the
// harmony and the bass from the chord spans in the style the tune asks for,
// the percussion as a pattern over whole bars.
#pragma once

#include <vector>

#include "arrangement.h"
#include "phrasing.h"

namespace corvala::tune_gen {

inline constexpr int drum_channel = 9;

// How loud a part plays: its velocity, and how far its phrases swell above
// and fall below it.
struct Dynamics {
    int velocity;
    int swell;
    const Phrasing& phrasing;

    int at(int tick) const { return velocity + phrasing.swell(tick, swell); }
};

void play_melody(MidiTrack& track, int channel, const Meter& meter, const std::vector<Note>& notes,
                 const Dynamics& dynamics);
void play_harmony(MidiTrack& track, int channel, HarmonyStyle style, const Meter& meter,
                  const std::vector<Chord>& chords, const Dynamics& dynamics);
void play_bass(MidiTrack& track, int channel, BassStyle style, const Meter& meter,
               const std::vector<Chord>& chords, const Dynamics& dynamics);
// Bars from `start` to `end`, both on bar lines.
void play_drums(MidiTrack& track, DrumStyle style, const Meter& meter, int start, int end);

}  // namespace corvala::tune_gen
