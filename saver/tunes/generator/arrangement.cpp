// The form is laid out bar by bar: each pass places its sections one after
// the other, hands the melody to the voice the pass names, notes where the
// percussion plays and how loud the pass is. The last two bars slow down so
// the tune comes to rest.
#include "arrangement.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "parts.h"

namespace corvala::tune_gen {

namespace {

struct Score {
    std::vector<Note> lead;
    std::vector<Note> second;
    std::vector<Note> doubling;  // the second part, where it doubles the lead
    std::vector<Chord> chords;
    std::vector<std::pair<int, int>> drum_spans;
    std::vector<std::pair<int, int>> section_spans;
    std::vector<PassSpan> pass_spans;
    int end = 0;
};

const Section& find_section(const Tune& tune, const std::string& name) {
    for (const Section& section : tune.sections)
        if (section.name == name) return section;
    throw std::runtime_error(tune.file_name + ": no section '" + name + "'");
}

void add_notes(std::vector<Note>& to, const std::vector<Note>& notes, int octaves) {
    for (Note note : notes) {
        note.pitch += 12 * octaves;
        to.push_back(note);
    }
}

Score build_score(const Tune& tune) {
    Score score;
    for (const Pass& pass : tune.form) {
        int pass_start = score.end;
        std::istringstream names(pass.sections);
        for (std::string name; names >> name;) {
            const Section& section = find_section(tune, name);
            try {
                Melody melody = parse_melody(section.melody, tune.meter, score.end, pass.transpose);
                int chord_bars = 0;
                std::vector<Chord> chords =
                    parse_chords(section.chords, tune.meter, score.end, pass.transpose, chord_bars);
                if (chord_bars != melody.bars) throw std::runtime_error("bar counts differ");
                if (pass.voice != Voice::Second) add_notes(score.lead, melody.notes, 0);
                if (pass.voice != Voice::Lead)
                    add_notes(pass.voice == Voice::Both ? score.doubling : score.second,
                              melody.notes, tune.instruments.second_octave);
                score.chords.insert(score.chords.end(), chords.begin(), chords.end());
                score.section_spans.emplace_back(score.end,
                                                 score.end + melody.bars * tune.meter.bar_ticks());
                score.end += melody.bars * tune.meter.bar_ticks();
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(tune.file_name + ", section '" + name +
                                         "': " + error.what());
            }
        }
        if (pass.drums) score.drum_spans.emplace_back(pass_start, score.end);
        score.pass_spans.push_back({pass_start, score.end, pass.dynamic});
    }
    return score;
}

MidiTrack conductor(const Tune& tune, int end) {
    MidiTrack track(tune.title);
    track.time_signature(0, tune.meter.numerator, tune.meter.denominator);
    track.tempo(0, tune.tempo);
    int beat = tune.meter.beat_ticks();
    int slowing_from = end - 2 * tune.meter.bar_ticks();
    int beats = (end - slowing_from) / beat;
    for (int index = 1; index < beats; ++index)
        track.tempo(slowing_from + index * beat, tune.tempo * (1.0 - 0.3 * index / beats));
    return track;
}

// How loud each program sounds in the General MIDI sound font the player
// uses, in dB RMS for one phrase at one volume and velocity. Parts are
// balanced against it so that a loud patch (the string ensemble is 10 dB
// above most) does not drown the tune and a quiet one is still heard.
const std::map<int, double> program_level = {
    {0, -32.9},  {6, -33.1},  {8, -32.0},  {9, -35.2},  {10, -30.7}, {11, -27.2}, {14, -28.3},
    {19, -32.7}, {21, -29.2}, {22, -27.5}, {24, -29.1}, {32, -31.4}, {40, -26.5}, {42, -24.3},
    {43, -27.8}, {46, -26.0}, {48, -16.5}, {52, -29.3}, {53, -29.5}, {56, -29.8}, {58, -29.6},
    {60, -22.9}, {68, -28.7}, {71, -27.5}, {73, -27.7}, {74, -25.8}};
constexpr double reference_level = -29.0;

// Channel volume follows a 40 log10 curve in the synthesizer. The tune's
// level moves every part alike.
int balanced_volume(int channel, int program, int volume, double level) {
    auto found = program_level.find(program);
    double gain = channel == drum_channel || found == program_level.end()
                      ? level
                      : reference_level - found->second + level;
    return std::clamp(static_cast<int>(std::lround(volume * std::pow(10.0, gain / 40.0))), 1, 127);
}

MidiTrack make_part(const std::string& name, int channel, int program, int volume, int pan,
                    const Tune& tune, const Expression& expression) {
    MidiTrack track(name);
    if (channel != drum_channel) track.program(0, channel, program);
    track.controller(0, channel, 7, balanced_volume(channel, program, volume, tune.level));
    track.controller(0, channel, 10, pan);
    track.controller(0, channel, 91, 48);
    add_expression(track, channel, expression);
    return track;
}

}  // namespace

Arrangement arrange(const Tune& tune) {
    Score score = build_score(tune);
    const Instruments& with = tune.instruments;
    Arrangement out{{conductor(tune, score.end)}, 0};

    // The tune stands well clear of its accompaniment, which swells with it
    // but half as far.
    Phrasing phrasing(tune.meter, score.section_spans);
    Expression expression(score.pass_spans, tune.meter.bar_ticks());
    auto part = [&](const std::string& name, int channel, int program, int volume, int pan) {
        return make_part(name, channel, program, volume, pan, tune, expression);
    };
    MidiTrack lead = part("Melody", 0, with.lead, 116, 64);
    play_melody(lead, 0, tune.meter, score.lead, {92, 12, phrasing});
    MidiTrack second = part("Second melody", 1, with.second, 110, 52);
    play_melody(second, 1, tune.meter, score.second, {84, 12, phrasing});
    // Doubling the lead, the second part supports it more softly, so the
    // pair in unison does not peak far above a solo line.
    play_melody(second, 1, tune.meter, score.doubling, {64, 10, phrasing});
    MidiTrack harmony = part("Harmony", 2, with.harmony, 64, 78);
    play_harmony(harmony, 2, tune.harmony, tune.meter, score.chords, {62, 6, phrasing});
    MidiTrack bass = part("Bass", 3, with.bass, 60, 60);
    play_bass(bass, 3, tune.bass, tune.meter, score.chords, {84, 6, phrasing});
    MidiTrack drums = part("Percussion", drum_channel, 0, 66, 70);
    for (auto [start, end] : score.drum_spans)
        play_drums(drums, tune.drums, tune.meter, start, end);

    for (MidiTrack* track : {&lead, &second, &harmony, &bass, &drums})
        if (track->has_notes()) out.tracks.push_back(std::move(*track));
    out.end_tick = static_cast<uint32_t>(score.end + tune.meter.bar_ticks() / 2);
    return out;
}

}  // namespace corvala::tune_gen
