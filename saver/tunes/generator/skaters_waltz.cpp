// The Skaters' Waltz: violin and flute over an oom-pah-pah of bass and piano,
// with sleigh bells on the after-beats.
#include "tunes.h"

namespace corvala::tune_gen {

// Fixed fields are set here; the sections and the form start empty and are filled in below.
Tune skaters_waltz() {
    Tune tune{
        .file_name = "skaters_waltz.mid",
        .title = "The Skaters' Waltz",
        .meter = {3, 4},
        .tempo = 168,
        .level = 0,
        .instruments = {.lead = 40, .second = 73, .second_octave = 0, .harmony = 0, .bass = 32},
        .harmony = HarmonyStyle::Waltz,
        .bass = BassStyle::Waltz,
        .drums = DrumStyle::WaltzBells,
        .sections = {},
        .form = {}};
    // Each section's melody and chord line have the same number of bars; in 3/4 every melody bar
    // sums to three quarters, as C#5q D5q D#5q or one dotted half.
    tune.sections = {
        {"intro", "rh. | rh. | rh. | rh.", "A | E7 | A | E7"},
        {"opening", "C#5h. | C#5h. | C#5q D5q D#5q | E5h. | E5h. | E5q F#5q G#5q | A5h. | A5h.",
         "A | A | A | A | A | E | A | A"},
        {"half", "A5q G#5q F#5q | E5h. | D5q C#5q B4q | A4h. | B4h C#5q | B4h A4q | G#4h. | B4h.",
         "F#m | A | E7 | A | E | E7 | E | E7"},
        {"close",
         "A5q G#5q F#5q | E5h C#5q | D5q C#5q B4q | A4h. | F#5h E5q | D5h B4q | A4h. | A4h.",
         "F#m | A | E7 | A | D | E7 | A | A"},
    };
    // Three rows each play opening half opening close, so opening comes twice per row, while the
    // dynamic climbs from MezzoPiano to Forte.
    tune.form = {
        {"intro", Voice::Lead, 0, false, Dynamic::MezzoPiano},
        {"opening half opening close", Voice::Lead, 0, false, Dynamic::MezzoPiano},
        {"opening half opening close", Voice::Second, 0, true, Dynamic::MezzoForte},
        {"opening half opening close", Voice::Both, 0, true, Dynamic::Forte},
    };
    return tune;
}

}  // namespace corvala::tune_gen
