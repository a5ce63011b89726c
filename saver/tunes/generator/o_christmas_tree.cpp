// O Christmas Tree: flute and vibraphone over sustained strings and a
// plucked bass, a triangle marking each bar.
#include "tunes.h"

namespace corvala::tune_gen {

Tune o_christmas_tree() {
    Tune tune{
        .file_name = "o_christmas_tree.mid",
        .title = "O Christmas Tree",
        .meter = {3, 4},
        .tempo = 100,
        .level = -3,
        .instruments = {.lead = 73, .second = 11, .second_octave = 0, .harmony = 48, .bass = 32},
        .harmony = HarmonyStyle::Pad,
        .bass = BassStyle::Waltz,
        .drums = DrumStyle::Triangle,
        .sections = {},
        .form = {}};
    // In 3/4 a bar is 1440 ticks: "rh." fills one alone, "rh C4q" rests two beats before the
    // pickup, and "F4e. F4s F4q. G4e" is 360 + 120 + 720 + 240. "C7*1 F*2" splits a bar one beat
    // to two; two unnumbered symbols would get 720 ticks each and be rejected.
    tune.sections = {
        {"intro", "rh. | rh. | rh. | rh C4q", "F | Bb | C7 | C7"},
        {"verse",
         "F4e. F4s F4q. G4e | A4e. A4s A4q. A4e | G4e A4e Bb4q E4q | G4q F4q C4q |"
         "F4e. F4s F4q. G4e | A4e. A4s A4q. A4e | G4e A4e Bb4q E4q | G4q F4q C5q |"
         "C5e A4e D5q. C5e | C5e Bb4e Bb4q. Bb4e | Bb4e G4e C5q. Bb4e | Bb4e A4e A4q C4q |"
         "F4e. F4s F4q. G4e | A4e. A4s A4q. A4e | G4e A4e Bb4q E4q",
         "F | F | C7 | C7*1 F*2 | F | F | C7 | C7*1 F*2 | F*1 Bb*2 | C7 | C7 | F | F | F | C7"},
        {"turn", "G4q F4q C4q", "C7*1 F*2"},
        {"end", "G4q F4h", "C7*1 F*2"},
    };
    // The verse passes end on "turn", whose C4q leads back in, and the last pass ends on "end",
    // where F4h completes the bar. The marks run from 9 dB below forte up to 3 dB below.
    tune.form = {
        {"intro", Voice::Lead, 0, false, Dynamic::MezzoPiano},
        {"verse turn", Voice::Lead, 0, false, Dynamic::Piano},
        {"verse turn", Voice::Second, 0, true, Dynamic::MezzoPiano},
        {"verse turn", Voice::Lead, 0, true, Dynamic::MezzoForte},
        {"verse end", Voice::Both, 0, true, Dynamic::MezzoForte},
    };
    return tune;
}

}  // namespace corvala::tune_gen
