// Auld Lang Syne: harmonica, then harmonica with a choir, over broken piano
// chords and a held bass.
#include "tunes.h"

namespace corvala::tune_gen {

Tune auld_lang_syne() {
    // Sections and form stay empty here and are filled below.
    Tune tune{
        .file_name = "auld_lang_syne.mid",
        .title = "Auld Lang Syne",
        .meter = {4, 4},
        .tempo = 84,
        .level = -3,
        .instruments = {.lead = 22, .second = 52, .second_octave = 0, .harmony = 0, .bass = 32},
        .harmony = HarmonyStyle::Arpeggio,
        .bass = BassStyle::Held,
        .drums = DrumStyle::Triangle,
        .sections = {},
        .form = {}};
    // Each section's melody and chords must have the same number of bars, or build_score throws.
    // The intro has 2 bars each ("F | C7"), the verse 8, the chorus 7, and turn and end 1 each.
    tune.sections = {
        {"intro", "rw | rh. C4q", "F | C7"},
        {"verse",
         "F4q. F4e F4q A4q | G4q. F4e G4q A4q | F4q. F4e A4q C5q | D5h. D5q |"
         "C5q. A4e A4q F4q | G4q. F4e G4q A4q | F4q. D4e D4q C4q | F4h. D5q",
         "F | C7 | F | Bb | F | C7 | Dm*2 Gm*1 C7*1 | F"},
        {"chorus",
         "C5q. A4e A4q F4q | G4q. F4e G4q D5q | C5q. A4e A4q C5q | D5h. D5q |"
         "C5q. A4e A4q F4q | G4q. F4e G4q A4q | F4q. D4e D4q C4q",
         "F | C7*3 Bb*1 | F | Bb | F | C7 | Dm*2 Gm*1 C7*1"},
        {"turn", "F4h. C4q", "F"},
        {"end", "F4w", "F"},
    };
    // Fields run in Pass order: sections, voice, transpose, drums, dynamic. The triangle plays
    // only in the last two passes, where Voice::Both has the choir double the harmonica at the
    // same octave. The conductor slows the tune's last two bars, which are the chorus's final bar
    // and "end".
    tune.form = {
        {"intro", Voice::Lead, 0, false, Dynamic::MezzoPiano},
        {"verse chorus turn", Voice::Lead, 0, false, Dynamic::Piano},
        {"verse chorus turn", Voice::Both, 0, true, Dynamic::MezzoForte},
        {"chorus end", Voice::Both, 0, true, Dynamic::MezzoPiano},
    };
    return tune;
}

}  // namespace corvala::tune_gen
