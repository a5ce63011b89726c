// A tune as its score and its arrangement: named sections of melody and
// chords, the form that strings them together, and the way each part plays.
// `arrange` turns it into the tracks of a MIDI file.
#pragma once

#include <string>
#include <vector>

#include "expression.h"
#include "notation.h"
#include "smf_writer.h"

namespace corvala::tune_gen {

enum class HarmonyStyle { Pad, Arpeggio, Comp, Waltz };
enum class BassStyle { Held, RootFifth, Waltz };
enum class DrumStyle { None, SleighBells, Tambourine, March, WaltzBells, Triangle };

// Which melody part carries a pass: the lead, the second instrument, or both.
enum class Voice { Lead, Second, Both };

struct Section {
    std::string name;
    std::string melody;
    std::string chords;
};

struct Pass {
    std::string sections;  // names separated by blanks, played in turn
    Voice voice = Voice::Lead;
    int transpose = 0;
    bool drums = false;
    Dynamic dynamic = Dynamic::MezzoForte;
};

// General MIDI program numbers, counted from 0.
struct Instruments {
    int lead;
    int second;
    int second_octave;  // octaves the second part sits above the written melody
    int harmony;
    int bass;
};

struct Tune {
    std::string file_name;
    std::string title;
    Meter meter;
    double tempo;  // quarter notes per minute
    double level;  // dB, so that a lullaby is not as loud as a sleigh ride
    Instruments instruments;
    HarmonyStyle harmony;
    BassStyle bass;
    DrumStyle drums;
    std::vector<Section> sections;
    std::vector<Pass> form;
};

struct Arrangement {
    std::vector<MidiTrack> tracks;
    uint32_t end_tick;  // the last note plus room for it to fade
};

Arrangement arrange(const Tune& tune);

}  // namespace corvala::tune_gen
