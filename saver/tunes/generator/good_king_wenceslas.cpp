// Good King Wenceslas: recorder and trumpet over church organ and tuba, with
// a marching drum; the last verse rises a tone.
#include "tunes.h"

namespace corvala::tune_gen {

Tune good_king_wenceslas() {
    Tune tune{
        .file_name = "good_king_wenceslas.mid",
        .title = "Good King Wenceslas",
        .meter = {4, 4},
        .tempo = 116,
        .level = 1,
        .instruments = {.lead = 74, .second = 56, .second_octave = 0, .harmony = 19, .bass = 58},
        .harmony = HarmonyStyle::Pad,
        .bass = BassStyle::RootFifth,
        .drums = DrumStyle::March,
        .sections = {},
        .form = {}};
    // Each verse line holds four bars of 4/4 and the last holds five, 17 in all, matched by 17
    // chord bars. "G*3 D*1" gives G three beats and D one, and "G4w" is a single 1920-tick note.
    tune.sections = {
        {"intro", "G4q G4q A4h | D5q C5q B4q A4q | G4h C5h | G4w", "G D | G*3 D*1 | Em C | G"},
        {"verse",
         "G4q G4q G4q A4q | G4q G4q D4h | E4q D4q E4q F#4q | G4h G4h |"
         "G4q G4q G4q A4q | G4q G4q D4h | E4q D4q E4q F#4q | G4h G4h |"
         "D5q C5q B4q A4q | B4q A4q G4h | E4q D4q E4q F#4q | G4h G4h |"
         "D4q D4q E4q F#4q | G4q G4q A4h | D5q C5q B4q A4q | G4h C5h | G4w",
         "G | G | C*3 D*1 | G | G | G | C*3 D*1 | G | G*3 D*1 | G | C*3 D*1 | G | G*3 D*1 | G D |"
         "G*3 D*1 | Em C | G"},
    };
    // The intro goes to the second voice alone. The verse passes then move from Lead to Second to
    // Both, while the marks rise from 6 through 3 to 0 dB below forte.
    tune.form = {
        {"intro", Voice::Second, 0, false, Dynamic::MezzoForte},
        {"verse", Voice::Lead, 0, false, Dynamic::MezzoPiano},
        {"verse", Voice::Second, 0, true, Dynamic::MezzoForte},
        {"verse", Voice::Both, 2, true, Dynamic::Forte},
    };
    return tune;
}

}  // namespace corvala::tune_gen
