// Silent Night: flute over a nylon-guitar arpeggio and a cello, joined by
// voices in the second verse; written in C and played in B flat.
#include "tunes.h"

namespace corvala::tune_gen {

Tune silent_night() {
    Tune tune{
        .file_name = "silent_night.mid",
        .title = "Silent Night",
        .meter = {6, 8},
        .tempo = 69,
        .level = -3,
        .instruments = {.lead = 73, .second = 53, .second_octave = 0, .harmony = 24, .bass = 42},
        .harmony = HarmonyStyle::Arpeggio,
        .bass = BassStyle::Held,
        .drums = DrumStyle::Triangle,
        .sections = {},
        .form = {}};
    tune.sections = {
        {"intro", "rh. | rh.", "C | G7"},
        {"verse",
         "G4q. A4e G4q | E4h. | G4q. A4e G4q | E4h. | D5h D5q | B4h. | C5h C5q | G4h. |"
         "A4h A4q | C5q. B4e A4q | G4q. A4e G4q | E4h. | A4h A4q | C5q. B4e A4q |"
         "G4q. A4e G4q | E4h. | D5h D5q | F5q. D5e B4q | C5h. | E5h. | C5q G4q E4q |"
         "G4q. F4e D4q | C4h. | rh.",
         "C | C | C | C | G | G | C | C | F | F | C | C | F | F | C | C | G | G7 | C | C | C |"
         "G7 | C | C"},
    };
    tune.form = {
        {"intro", Voice::Lead, -2, false, Dynamic::MezzoPiano},
        {"verse", Voice::Lead, -2, false, Dynamic::Piano},
        {"verse", Voice::Both, -2, true, Dynamic::MezzoForte},
    };
    return tune;
}

}  // namespace corvala::tune_gen
