// The small text notation the scores are written in. A melody is bars split
// by "|", each a list of notes such as "F#4q." (pitch, octave, then lengths:
// w h q e s, a dot adds half, several letters add up) or rests such as "rh".
// A chord line is bars of symbols such as "G", "Em", "D7", "C/E" or "A7*2"
// (the number gives its length in beats; symbols without one share the rest
// of the bar). "-" is a span without harmony. Every bar must fill its metre.
#pragma once

#include <string_view>
#include <vector>

namespace corvala::tune_gen {

inline constexpr int ticks_per_quarter = 480;

struct Meter {
    int numerator;
    int denominator;
    int beat_ticks() const { return 4 * ticks_per_quarter / denominator; }
    int bar_ticks() const { return numerator * beat_ticks(); }
};

struct Note {
    int start;
    int length;
    int pitch;
};

struct Chord {
    int start;
    int length;
    int root;  // pitch class
    std::vector<int> intervals;
    int bass;  // pitch class
};

struct Melody {
    std::vector<Note> notes;
    int bars = 0;
};

// Notes from tick `start`, transposed by `transpose` semitones. Throws
// std::runtime_error naming the bar that does not fill its metre.
Melody parse_melody(std::string_view text, const Meter& meter, int start, int transpose);

// Chords from tick `start`, with `bars` set to the number of bars read.
std::vector<Chord> parse_chords(std::string_view text, const Meter& meter, int start, int transpose,
                                int& bars);

}  // namespace corvala::tune_gen
