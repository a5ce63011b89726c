// The score notation: pitches, lengths and chord spans come out as written,
// and a slip that would put a score out of time stops the build.
#include "notation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace corvala::tune_gen {
namespace {

// Meters given as beats per bar and beat unit.
constexpr Meter four_four{4, 4};
constexpr Meter three_four{3, 4};

// A single-note token with the MIDI pitch and the length in ticks it should read as.
struct NoteCase {
    const char* token;
    int pitch;
    int length;
};

// At 480 ticks a quarter: Cb4 reads 59 and B#3 reads 60 across the octave, G4hq adds 960 + 480 =
// 1440, and A5q.e adds 720 + 240 = 960.
TEST(Notation, ReadsPitchAndLength) {
    const NoteCase cases[] = {
        {"C4q", 60, 480},  {"F#4e.", 66, 360}, {"Bb3h", 58, 960},  {"Cb4s", 59, 120},
        {"B#3q", 60, 480}, {"G4hq", 67, 1440}, {"A5q.e", 81, 960}, {"E2w", 40, 1920},
    };
    for (const NoteCase& c : cases) {
        // A bar of sixteenths exactly as long as the note.
        Meter meter{c.length / 120, 16};
        // Starts at tick 960 with no transposition, which the start check confirms.
        Melody melody = parse_melody(c.token, meter, 960, 0);
        ASSERT_EQ(melody.notes.size(), 1u) << c.token;
        EXPECT_EQ(melody.notes[0].pitch, c.pitch) << c.token;
        EXPECT_EQ(melody.notes[0].length, c.length) << c.token;
        EXPECT_EQ(melody.notes[0].start, 960) << c.token;
    }
}

// In 3/4 raised by 2: the half rest puts D4 (62) at 960 as 64, bar 2 starts at 1440, and F#4 (66)
// becomes 68 after 480 + 240 + 240 + 240 ticks.
TEST(Notation, PlacesNotesAfterRestsAndAcrossBarsTransposed) {
    Melody melody = parse_melody("rh D4q | G4q G4e A4e G4e F#4e", three_four, 0, 2);
    EXPECT_EQ(melody.bars, 2);
    ASSERT_EQ(melody.notes.size(), 6u);
    EXPECT_EQ(melody.notes[0].start, 960);
    EXPECT_EQ(melody.notes[0].pitch, 64);
    EXPECT_EQ(melody.notes[1].start, 1440);
    EXPECT_EQ(melody.notes[5].start, 1440 + 480 + 240 + 240 + 240);
    EXPECT_EQ(melody.notes[5].pitch, 68);
}

// Each string either overfills or underfills a bar or has a token that cannot be read; the message
// for C4w | C4h must name bar 2, where the short bar is.
TEST(Notation, RejectsWhatDoesNotFitTheMetre) {
    const char* bad[] = {"C4q C4q C4q", "C4w C4q", "C4w | C4h", "H4q rh.",
                         "C4x rh.",     "C rh.",   "C4. rh.",   "C4 rw"};
    for (const char* melody : bad)
        EXPECT_THROW(parse_melody(melody, four_four, 0, 0), std::runtime_error) << melody;
    try {
        parse_melody("C4w | C4h", four_four, 0, 0);
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("bar 2"), std::string::npos) << error.what();
    }
}

// In 3/4 each *n takes n beats of 480 and an unmarked chord the rest: C*2 is 960, G7 fills 480 at
// 960, D7*2 starts at 1440 + 480, and -*1 is a beat with no chord, so F/A starts at 2880 + 480.
TEST(Notation, SplitsABarBetweenItsChords) {
    int bars = 0;
    std::vector<Chord> chords = parse_chords("C*2 G7 | C*1 D7*2 | -*1 F/A", three_four, 0, 0, bars);
    EXPECT_EQ(bars, 3);
    ASSERT_EQ(chords.size(), 5u);
    EXPECT_EQ(chords[0].length, 960);
    EXPECT_EQ(chords[1].start, 960);
    EXPECT_EQ(chords[1].intervals, (std::vector<int>{0, 4, 7, 10}));
    EXPECT_EQ(chords[2].length, 480);
    EXPECT_EQ(chords[3].start, 1440 + 480);
    EXPECT_EQ(chords[3].length, 960);
    EXPECT_EQ(chords[4].start, 2880 + 480);
    EXPECT_EQ(chords[4].root, 5);
    EXPECT_EQ(chords[4].bass, 9);
}

// Raised by 2, B (11) wraps to 1 and D (2) becomes 4; the minor triad keeps intervals 0, 3, 7.
TEST(Notation, TransposesChordsAcrossTheOctave) {
    int bars = 0;
    std::vector<Chord> chords = parse_chords("Bm/D", four_four, 0, 2, bars);
    ASSERT_EQ(chords.size(), 1u);
    EXPECT_EQ(chords[0].root, 1);
    EXPECT_EQ(chords[0].bass, 4);
    EXPECT_EQ(chords[0].intervals, (std::vector<int>{0, 3, 7}));
}

// Too many beats, too few, chord spans that do not fill the bar, an unreadable chord, an empty
// score and an empty last bar must all throw.
TEST(Notation, RejectsChordsThatDoNotFillTheBar) {
    const char* bad[] = {"C*5", "C*1 G*2", "C G D", "Cx", "", "C | ", "C*1 G*1 D*1 A*1 E*1"};
    int bars = 0;
    for (const char* chords : bad)
        EXPECT_THROW(parse_chords(chords, four_four, 0, 0, bars), std::runtime_error) << chords;
}

}  // namespace
}  // namespace corvala::tune_gen
