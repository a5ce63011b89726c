// Jingle Bells: clarinet and glockenspiel over stride piano, with sleigh
// bells; the last chorus steps up a semitone.
#include "tunes.h"

namespace corvala::tune_gen {

Tune jingle_bells() {
    Tune tune{
        .file_name = "jingle_bells.mid",
        .title = "Jingle Bells",
        .meter = {4, 4},
        .tempo = 176,
        .level = 0,
        .instruments = {.lead = 71, .second = 9, .second_octave = 1, .harmony = 0, .bass = 32},
        .harmony = HarmonyStyle::Comp,
        .bass = BassStyle::RootFifth,
        .drums = DrumStyle::SleighBells,
        .sections = {},
        .form = {}};
    // Each bar must total 1920 ticks: "C5q B4q B4q B4e B4e" is 3 × 480 + 2 × 240, and "C5q C5q
    // C5q. C5e" is 480 + 480 + 720 + 240. A miscount stops the build and names the bar. "C*1 G*3"
    // gives C one beat and G three.
    tune.sections = {
        {"verse",
         "D4q B4q A4q G4q | D4h. D4e D4e | D4q B4q A4q G4q | E4w | E4q C5q B4q A4q | F#4w |"
         "D5q D5q C5q A4q | B4w | D4q B4q A4q G4q | D4w | D4q B4q A4q G4q | E4h. E4q |"
         "E4q C5q B4q A4q | D5q D5q D5q D5q | E5q D5q C5q A4q | G4h D5h",
         "G | G | G | C | C | D | D7 | G | G | G | G | C | C | G | C D7 | G D7"},
        {"chorus",
         "B4q B4q B4h | B4q B4q B4h | B4q D5q G4q. A4e | B4w | C5q C5q C5q. C5e |"
         "C5q B4q B4q B4e B4e | B4q A4q A4q B4q | A4h D5h | B4q B4q B4h | B4q B4q B4h |"
         "B4q D5q G4q. A4e | B4w | C5q C5q C5q. C5e | C5q B4q B4q B4e B4e | D5q D5q C5q A4q | G4w",
         "G | G | G | G | C | C*1 G*3 | Em*1 A7*3 | D7 | G | G | G | G | C | C*1 G*3 | D7 | G"},
        {"tag", "C5q C5q C5q. C5e | C5q B4q B4q B4e B4e | D5q D5q C5q A4q | G4w",
         "C | C*1 G*3 | D7 | G"},
    };
    // The tag repeats the chorus's last four bars with their chords, so the same music opens the
    // tune on the second voice and closes the last pass after a chorus.
    tune.form = {
        {"tag", Voice::Second, 0, false, Dynamic::MezzoForte},
        {"verse chorus", Voice::Lead, 0, true, Dynamic::MezzoPiano},
        {"verse chorus", Voice::Both, 0, true, Dynamic::Forte},
        {"chorus tag", Voice::Both, 1, true, Dynamic::Forte},
    };
    return tune;
}

}  // namespace corvala::tune_gen
