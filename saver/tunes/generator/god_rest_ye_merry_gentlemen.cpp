// God Rest Ye Merry, Gentlemen: oboe and strings in E minor over a steady
// piano and bass, with tambourine.
#include "tunes.h"

namespace corvala::tune_gen {

Tune god_rest_ye_merry_gentlemen() {
    Tune tune{
        .file_name = "god_rest_ye_merry_gentlemen.mid",
        .title = "God Rest Ye Merry, Gentlemen",
        .meter = {4, 4},
        .tempo = 126,
        .level = 0,
        .instruments = {.lead = 68, .second = 48, .second_octave = 0, .harmony = 0, .bass = 32},
        .harmony = HarmonyStyle::Comp,
        .bass = BassStyle::RootFifth,
        .drums = DrumStyle::Tambourine,
        .sections = {},
        .form = {}};
    // The intro's melody rests until its last quarter, E4q, which leads into the verse; "rh. E4q"
    // fills the bar as 1440 + 480 ticks, while the chord line still holds four bars of harmony.
    // The verse runs 18 bars on both lines, the last line giving two.
    tune.sections = {
        {"intro", "rw | rw | rw | rh. E4q", "Em | Am | B | B"},
        {"verse",
         "E4q B4q B4q A4q | G4q F#4q E4q D4q | E4q F#4q G4q A4q | B4h. E4q |"
         "E4q B4q B4q A4q | G4q F#4q E4q D4q | E4q F#4q G4q A4q | B4h. B4q |"
         "C5q A4q B4q C5q | D5q E5q B4q A4q | G4q E4q F#4q G4q | A4h G4q A4q |"
         "B4h C5q B4q | B4q A4q G4q F#4q | E4h G4e F#4e E4q | A4h G4q A4q |"
         "B4q C5q D5q E5q | B4q A4q G4q F#4q",
         "Em | Em*3 D*1 | Em*3 D*1 | B | Em | Em*3 D*1 | Em*3 D*1 | B | Am | G | Em D | D | G |"
         "Em*3 B*1 | Em | Am*3 D*1 | G*3 C*1 | Em*3 B*1"},
        {"turn", "E4h. E4q", "Em"},
        {"end", "E4w", "Em"},
    };
    // A form entry may name several sections with spaces between. The middle passes end on "turn",
    // whose last quarter E4q leads back into a verse, and the last pass ends on "end", which holds
    // E4w.
    tune.form = {
        {"intro", Voice::Lead, 0, false, Dynamic::MezzoForte},
        {"verse turn", Voice::Lead, 0, false, Dynamic::MezzoPiano},
        {"verse turn", Voice::Second, 0, true, Dynamic::MezzoForte},
        {"verse end", Voice::Both, 0, true, Dynamic::Forte},
    };
    return tune;
}

}  // namespace corvala::tune_gen
