// Deck the Halls: flute and harpsichord over strings, with tambourine from
// the second verse on.
#include "tunes.h"

namespace corvala::tune_gen {

Tune deck_the_halls() {
    Tune tune{
        .file_name = "deck_the_halls.mid",
        .title = "Deck the Halls",
        .meter = {4, 4},
        .tempo = 126,
        .level = 1,
        .instruments = {.lead = 73, .second = 6, .second_octave = 0, .harmony = 48, .bass = 32},
        .harmony = HarmonyStyle::Pad,
        .bass = BassStyle::RootFifth,
        .drums = DrumStyle::Tambourine,
        .sections = {},
        .form = {}};
    // The literals on each line join into one score, so every line but the last ends in "|".
    // Without it, two bars merge into one that overfills its metre, and a "|" at the very end adds
    // an empty bar; both stop the build. The chord line runs 16 bars like the melody, and "F*1
    // C7*1 F*2" fills 4/4 as one, one and two beats.
    tune.sections = {
        {"verse",
         "C5q. Bb4e A4q G4q | F4q G4q A4q F4q | G4e A4e Bb4e G4e A4q. G4e | F4q E4q F4h |"
         "C5q. Bb4e A4q G4q | F4q G4q A4q F4q | G4e A4e Bb4e G4e A4q. G4e | F4q E4q F4h |"
         "G4q. A4e Bb4q G4q | A4q. Bb4e C5q G4q | A4e B4e C5q D5e E5e F5q | E5q D5q C5h |"
         "C5q. Bb4e A4q G4q | F4q G4q A4q F4q | D5e D5e D5e D5e C5q. Bb4e | A4q G4q F4h",
         "F | F | Gm F | F*1 C7*1 F*2 | F | F | Gm F | F*1 C7*1 F*2 | C7 | F C | F Dm | C | F | F |"
         "Bb C7 | F*1 C7*1 F*2"},
        {"intro", "C5q. Bb4e A4q G4q | F4q G4q A4q F4q | D5e D5e D5e D5e C5q. Bb4e | A4q G4q F4h",
         "F | F | Bb C7 | F*1 C7*1 F*2"},
    };
    // Through dynamic_db these marks sit 3, 6, 3, 6 and 0 dB below forte.
    tune.form = {
        {"intro", Voice::Second, 0, false, Dynamic::MezzoForte},
        {"verse", Voice::Lead, 0, false, Dynamic::MezzoPiano},
        {"verse", Voice::Lead, 0, true, Dynamic::MezzoForte},
        {"verse", Voice::Second, 0, true, Dynamic::MezzoPiano},
        {"verse", Voice::Both, 0, true, Dynamic::Forte},
    };
    return tune;
}

}  // namespace corvala::tune_gen
