// Joy to the World: trumpet and organ over strings and a walking double
// bass, with a marching drum; the last two verses rise a tone.
#include "tunes.h"

namespace corvala::tune_gen {

Tune joy_to_the_world() {
    Tune tune{
        .file_name = "joy_to_the_world.mid",
        .title = "Joy to the World",
        .meter = {4, 4},
        .tempo = 100,
        .level = 0,
        .instruments = {.lead = 56, .second = 19, .second_octave = 0, .harmony = 48, .bass = 43},
        .harmony = HarmonyStyle::Pad,
        .bass = BassStyle::RootFifth,
        .drums = DrumStyle::March,
        .sections = {},
        .form = {}};
    // Dotted figures join a dotted eighth to a sixteenth: "C#5e. B4s" is 360 + 120 ticks, so the
    // first bar comes to 480 + 480 + 720 + 240 = 1920. The last bar, "D4h rh", ends on a half rest
    // that completes the metre.
    tune.sections = {
        {"verse",
         "D5q C#5e. B4s A4q. G4e | F#4q E4q D4q. A4e | B4q. B4e C#5q. C#5e |"
         "D5q. D5e D5e C#5e B4e A4e | A4e. G4s F#4e D5e D5e C#5e B4e A4e |"
         "A4e. G4s F#4e F#4e F#4e F#4e F#4e F#4s G4s | A4q. G4s F#4s E4e E4e E4e E4s F#4s |"
         "G4q. F#4s E4s D4e D5q B4e | A4e. G4s F#4e G4e F#4q E4q | D4h rh",
         "D | D*1 A*1 D*2 | G A | D | D | D | D A | A7 G | D*3 A7*1 | D"},
        {"intro",
         "A4q. G4s F#4s E4e E4e E4e E4s F#4s | G4q. F#4s E4s D4e D5q B4e |"
         "A4e. G4s F#4e G4e F#4q E4q | D4h rh",
         "D A | A7 G | D*3 A7*1 | D"},
    };
    // The intro is the verse's last four bars, melody and chords alike. It opens forte, the middle
    // verses drop to 3 and 6 dB below forte, and the two closing verses return to forte.
    tune.form = {
        {"intro", Voice::Second, 0, false, Dynamic::Forte},
        {"verse", Voice::Lead, 0, false, Dynamic::MezzoForte},
        {"verse", Voice::Second, 0, true, Dynamic::MezzoPiano},
        {"verse", Voice::Lead, 0, true, Dynamic::MezzoForte},
        {"verse", Voice::Both, 2, true, Dynamic::Forte},
        {"verse", Voice::Both, 2, true, Dynamic::Forte},
    };
    return tune;
}

}  // namespace corvala::tune_gen
