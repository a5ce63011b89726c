// The parts leave a short gap before each following note so repeated notes
// sound as two, and stress the first beat of every bar a little, as players
// would.
#include "parts.h"

#include <algorithm>

namespace corvala::tune_gen {

namespace {

// Drum sounds of the General MIDI percussion map.
constexpr int kick = 36;
constexpr int snare = 38;
constexpr int closed_hat = 42;
constexpr int crash = 49;
constexpr int tambourine = 54;
constexpr int open_triangle = 81;
constexpr int sleigh_bell = 83;

// Velocity offset by place in the bar: +8 on the downbeat, 0 on other beats and -6 between them.
// Position comes from the absolute tick, so in 4/4 tick 2160 is 240 past a bar line and gets -6.
int accent(int tick, const Meter& meter) {
    int in_bar = tick % meter.bar_ticks();
    if (in_bar == 0) return 8;
    return in_bar % meter.beat_ticks() == 0 ? 0 : -6;
}

// Cuts a note by an eighth of its length, at most 40 ticks: a quarter of 480 loses 40, and an
// eighth of 240 loses 30.
int articulated(int length) { return length - std::min(length / 8, 40); }

// The pitch of `pitch_class` within the octave starting at `low`.
int place(int pitch_class, int low) { return low + ((pitch_class - low) % 12 + 12) % 12; }

// Close voicing in the octave above `low`, lowest first.
std::vector<int> voicing(const Chord& chord, int low) {
    std::vector<int> pitches;
    for (int interval : chord.intervals) pitches.push_back(place(chord.root + interval, low));
    // Sorting after placing every tone in one octave gives inversions: from 55, a C triad becomes
    // 55, 60, 64, with G lowest.
    std::sort(pitches.begin(), pitches.end());
    return pitches;
}

void strike(MidiTrack& track, int channel, const Chord& chord, int low, int at, int length,
            int velocity) {
    for (int pitch : voicing(chord, low)) track.note(at, length, channel, pitch, velocity);
}

// Every beat inside the span, with its index within the bar.
template <typename Visit>
void each_beat(const Chord& chord, const Meter& meter, Visit visit) {
    // Indices come from the absolute tick, so a bar's first beat is 0 wherever the span starts: in
    // 3/4, the F of "C7*1 F*2" gets indices 1 and 2.
    int beat = meter.beat_ticks();
    for (int at = chord.start; at < chord.start + chord.length; at += beat)
        visit(at, (at % meter.bar_ticks()) / beat);
}

// Eighth notes climb the voicing from 48 with the lowest tone's octave on top, then come back down
// without repeating the ends: a triad plays indices 0 1 2 3 2 1 and repeats. Each note rings three
// eighths unless the span ends sooner.
void arpeggiate(MidiTrack& track, int channel, const Chord& chord, const Dynamics& dynamics) {
    std::vector<int> tones = voicing(chord, 48);
    tones.push_back(tones.front() + 12);
    std::vector<int> order;
    for (size_t i = 0; i < tones.size(); ++i) order.push_back(static_cast<int>(i));
    for (size_t i = tones.size() - 2; i > 0; --i) order.push_back(static_cast<int>(i));
    int step = ticks_per_quarter / 2;
    int index = 0;
    for (int at = chord.start; at < chord.start + chord.length; at += step, ++index) {
        int length = std::min(step * 3 / 2, chord.start + chord.length - at);
        track.note(at, length, channel, tones[order[index % order.size()]],
                   dynamics.at(at) + (index == 0 ? 6 : 0));
    }
}

}  // namespace

// Notes start on time but are shortened by articulated; velocity adds the bar accent to the
// dynamics at the note's start.
void play_melody(MidiTrack& track, int channel, const Meter& meter, const std::vector<Note>& notes,
                 const Dynamics& dynamics) {
    for (const Note& note : notes)
        track.note(note.start, articulated(note.length), channel, note.pitch,
                   dynamics.at(note.start) + accent(note.start, meter));
}

void play_harmony(MidiTrack& track, int channel, HarmonyStyle style, const Meter& meter,
                  const std::vector<Chord>& chords, const Dynamics& dynamics) {
    int beat = meter.beat_ticks();
    for (const Chord& chord : chords) {
        switch (style) {
            case HarmonyStyle::Pad:
                // Pad holds each chord for its span less 10 ticks, so a tone shared with the next
                // chord is struck again.
                strike(track, channel, chord, 55, chord.start, chord.length - 10,
                       dynamics.at(chord.start));
                break;
            case HarmonyStyle::Arpeggio:
                arpeggiate(track, channel, chord, dynamics);
                break;
            case HarmonyStyle::Comp:
                // Comp strikes every beat for half a beat, +4 on even indices and -4 on odd, so
                // 4/4 leans on beats 1 and 3.
                each_beat(chord, meter, [&](int at, int index) {
                    strike(track, channel, chord, 55, at, beat / 2,
                           dynamics.at(at) + (index % 2 ? -4 : 4));
                });
                break;
            case HarmonyStyle::Waltz:
                each_beat(chord, meter, [&](int at, int index) {
                    // Waltz skips index 0, where the Waltz bass plays, and strikes the other beats
                    // for two-thirds of a beat.
                    if (index != 0)
                        strike(track, channel, chord, 55, at, beat * 2 / 3, dynamics.at(at));
                });
                break;
        }
    }
}

void play_bass(MidiTrack& track, int channel, BassStyle style, const Meter& meter,
               const std::vector<Chord>& chords, const Dynamics& dynamics) {
    constexpr int low = 40;
    int half_bar = meter.bar_ticks() / 2;
    for (const Chord& chord : chords) {
        // The root note follows `chord.bass`, so a slash chord plays its named bass, while the
        // fifth is taken from `chord.root`.
        int root = place(chord.bass, low);
        switch (style) {
            case BassStyle::Held:
                track.note(chord.start, articulated(chord.length), channel, root,
                           dynamics.at(chord.start));
                break;
            // One note per half bar, root and fifth in turn from each chord's start: a bar of G in
            // 4/4 gives G then D, 960 ticks each before articulation. In 3/4 the half bar falls
            // mid-beat at 720.
            case BassStyle::RootFifth: {
                int fifth = place(chord.root + 7, low);
                int hit = 0;
                for (int at = chord.start; at < chord.start + chord.length; ++hit) {
                    // The note ends at the chord's end or the next half-bar line, whichever comes
                    // first: the C7 of "F*1 C7*1 F*2" plays one note from 480 to 960.
                    int next = std::min(chord.start + chord.length, (at / half_bar + 1) * half_bar);
                    int pitch = hit % 2 == 0 ? root : fifth;
                    track.note(at, articulated(next - at), channel, pitch,
                               dynamics.at(at) + accent(at, meter));
                    at = next;
                }
                break;
            }
            case BassStyle::Waltz:
                each_beat(chord, meter, [&](int at, int index) {
                    // A chord that starts off the downbeat also gets a note at its start.
                    if (index == 0 || at == chord.start)
                        track.note(at, meter.beat_ticks() * 3 / 4, channel, root, dynamics.at(at));
                });
                break;
        }
    }
}

void play_drums(MidiTrack& track, DrumStyle style, const Meter& meter, int start, int end) {
    int beat = meter.beat_ticks();
    int eighth = ticks_per_quarter / 2;
    auto hit = [&](int at, int sound, int velocity) {
        track.note(at, eighth / 2, drum_channel, sound, velocity);
    };
    if (style != DrumStyle::Triangle && style != DrumStyle::None) hit(start, crash, 70);
    for (int bar = start; bar < end; bar += meter.bar_ticks()) {
        for (int index = 0; index < meter.numerator; ++index) {
            int at = bar + index * beat;
            // Even indices are strong, so 3/4 stresses both index 0 and index 2.
            bool strong = index % 2 == 0;
            switch (style) {
                case DrumStyle::None:
                    break;
                case DrumStyle::SleighBells:
                    hit(at, strong ? kick : snare, strong ? 80 : 56);
                    hit(at, sleigh_bell, 74);
                    hit(at + eighth, sleigh_bell, 56);
                    break;
                case DrumStyle::Tambourine:
                    if (strong) hit(at, kick, 74);
                    if (!strong) hit(at, tambourine, 70);
                    hit(at, closed_hat, 44);
                    hit(at + eighth, closed_hat, 34);
                    break;
                case DrumStyle::March:
                    hit(at, strong ? kick : snare, strong ? 80 : 60);
                    if (!strong) hit(at + eighth, snare, 40);
                    break;
                case DrumStyle::WaltzBells:
                    if (index == 0) hit(at, kick, 70);
                    if (index != 0) hit(at, sleigh_bell, 64);
                    break;
                case DrumStyle::Triangle:
                    // Alone on the bar line it must ring out to be heard.
                    if (index == 0) hit(at, open_triangle, 127);
                    break;
            }
        }
    }
}

}  // namespace corvala::tune_gen
