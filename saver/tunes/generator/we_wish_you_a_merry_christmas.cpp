// We Wish You a Merry Christmas: accordion and glockenspiel over a guitar
// waltz accompaniment, with sleigh bells on the after-beats.
#include "tunes.h"

namespace corvala::tune_gen {

Tune we_wish_you_a_merry_christmas() {
    Tune tune{
        .file_name = "we_wish_you_a_merry_christmas.mid",
        .title = "We Wish You a Merry Christmas",
        .meter = {3, 4},
        .tempo = 150,
        .level = 1.5,
        .instruments = {.lead = 21, .second = 9, .second_octave = 1, .harmony = 24, .bass = 32},
        .harmony = HarmonyStyle::Waltz,
        .bass = BassStyle::Waltz,
        .drums = DrumStyle::WaltzBells,
        .sections = {},
        .form = {}};
    // Every bar holds three quarters: the intro's last bar is a half rest and a D4 quarter that
    // leads into the verse's first G4, and in a split chord bar such as C*1 D7*2 the counts also
    // add up to three.
    tune.sections = {
        {"intro", "rh. | rh. | rh. | rh D4q", "G | C | D7 | D7"},
        {"verse",
         "G4q G4e A4e G4e F#4e | E4q E4q E4q | A4q A4e B4e A4e G4e | F#4q D4q D4q |"
         "B4q B4e C5e B4e A4e | G4q E4q D4e D4e | E4q A4q F#4q | G4h D4q |"
         "G4q G4q G4q | F#4h F#4q | G4q F#4q E4q | D4h A4q | B4q A4q G4q | D5q D4q D4e D4e |"
         "E4q A4q F#4q",
         "G | C | A7 | D | B7 | Em | C*1 D7*2 | G | G | D | Em | D | G | G | C*1 D7*2"},
        {"turn", "G4h D4q", "G"},
        {"end", "G4h.", "G"},
    };
    // The verse's fifteen bars end on D7; each of the first five rows closes with turn, whose D4
    // quarter leads back into the verse, and only the last row ends on the held G4 of end.
    tune.form = {
        {"intro", Voice::Lead, 0, false, Dynamic::MezzoForte},
        {"verse turn", Voice::Lead, 0, false, Dynamic::MezzoPiano},
        {"verse turn", Voice::Second, 0, true, Dynamic::MezzoForte},
        {"verse turn", Voice::Lead, 0, true, Dynamic::MezzoPiano},
        {"verse turn", Voice::Second, 0, true, Dynamic::MezzoForte},
        {"verse turn", Voice::Lead, 0, true, Dynamic::Forte},
        {"verse end", Voice::Both, 0, true, Dynamic::Forte},
    };
    return tune;
}

}  // namespace corvala::tune_gen
