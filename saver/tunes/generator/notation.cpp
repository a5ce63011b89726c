// Parsing is strict: a score with a typing slip stops the build with the bar
// number instead of producing a tune that drifts out of time.
#include "notation.h"

#include <cctype>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace corvala::tune_gen {

namespace {

// Keeps empty pieces: "a||b" gives "a", "" and "b", and a "|" at the end yields a last empty
// piece, which both parsers reject as a bar.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    while (true) {
        size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// Splits on any run of whitespace, so spacing within a bar is free and a blank bar gives no words.
std::vector<std::string> words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// Bars are counted from 0 inside the parsers; the message shows them from 1.
[[noreturn]] void fail(const std::string& what, int bar) {
    throw std::runtime_error(what + " in bar " + std::to_string(bar + 1));
}

int pitch_class(char letter) {
    static const std::map<char, int> classes = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                {'G', 7}, {'A', 9}, {'B', 11}};
    auto found = classes.find(letter);
    // This message names the letter but not the bar; lowercase letters fail here too.
    if (found == classes.end()) throw std::runtime_error(std::string("bad note letter ") + letter);
    return found->second;
}

// Reads a letter and an optional accidental at `pos`, leaving `pos` after
// them. The result may be -1 or 12: Cb and B# cross the octave boundary.
int read_step(const std::string& token, size_t& pos) {
    int step = pitch_class(token.at(pos++));
    if (pos < token.size() && token[pos] == '#') {
        ++step;
        ++pos;
    } else if (pos < token.size() && token[pos] == 'b') {
        --step;
        ++pos;
    }
    return step;
}

int read_pitch_class(const std::string& token, size_t& pos) {
    // Adding 12 before the modulo maps Cb's -1 to 11 and B#'s 12 to 0.
    return (read_step(token, pos) + 12) % 12;
}

// Sums the length letters from `pos` on, each dot adding half of the value before it: "q." is 480
// + 240 = 720, "q.." is 840, and "hq" is 960 + 480 = 1440.
int read_length(const std::string& token, size_t pos, int bar) {
    static const std::map<char, int> lengths = {{'w', 4 * ticks_per_quarter},
                                                {'h', 2 * ticks_per_quarter},
                                                {'q', ticks_per_quarter},
                                                {'e', ticks_per_quarter / 2},
                                                {'s', ticks_per_quarter / 4}};
    int total = 0;
    int last = 0;
    for (; pos < token.size(); ++pos) {
        if (token[pos] == '.') {
            if (last == 0) fail("dot without length in '" + token + "'", bar);
            total += last / 2;
            last /= 2;
            continue;
        }
        auto found = lengths.find(token[pos]);
        if (found == lengths.end()) fail("bad length in '" + token + "'", bar);
        last = found->second;
        total += last;
    }
    // Catches a token with no length letters at all, such as "C4" or a bare "r".
    if (total == 0) fail("note without length '" + token + "'", bar);
    return total;
}

// An empty quality is the major triad, so "G" gets 0, 4, 7 above its root and "Dm7" gets 0, 3, 7,
// 10.
std::vector<int> chord_intervals(const std::string& quality, int bar) {
    static const std::map<std::string, std::vector<int>> qualities = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}}, {"sus4", {0, 5, 7}},  {"6", {0, 4, 7, 9}}};
    auto found = qualities.find(quality);
    if (found == qualities.end()) fail("unknown chord quality '" + quality + "'", bar);
    return found->second;
}

}  // namespace

// Each bar is checked on its own, so a note cannot tie across a bar line; rests advance `now` but
// add no Note.
Melody parse_melody(std::string_view text, const Meter& meter, int start, int transpose) {
    Melody melody;
    int now = start;
    for (std::string_view bar_text : split(text, '|')) {
        int bar = melody.bars;
        int bar_end = now + meter.bar_ticks();
        for (const std::string& token : words(bar_text)) {
            size_t pos = 0;
            int pitch = -1;
            // A leading 'r' marks a rest: no pitch is read and lengths start at position 1.
            if (token[0] != 'r') {
                int step = read_step(token, pos);
                // Only one digit is read, so octaves run from 0 to 9.
                if (pos >= token.size() || !std::isdigit(static_cast<unsigned char>(token[pos])))
                    fail("missing octave in '" + token + "'", bar);
                int octave = token[pos++] - '0';
                // Octave 4 gives 12 × 5 = 60 for C4, so "F#4" is 66 before transposition.
                pitch = 12 * (octave + 1) + step + transpose;
            } else {
                pos = 1;
            }
            int length = read_length(token, pos, bar);
            if (pitch >= 0) melody.notes.push_back({now, length, pitch});
            now += length;
        }
        // A bar that falls short or runs over fails alike: three quarters in 4/4 stop at 1440 of
        // 1920.
        if (now != bar_end) fail("melody does not fill its metre", bar);
        ++melody.bars;
    }
    return melody;
}

// `bars` is reset first and ends as the count of bars read, including bars holding only "-".
std::vector<Chord> parse_chords(std::string_view text, const Meter& meter, int start, int transpose,
                                int& bars) {
    std::vector<Chord> chords;
    bars = 0;
    int bar_start = start;
    for (std::string_view bar_text : split(text, '|')) {
        std::vector<std::string> symbols = words(bar_text);
        if (symbols.empty()) fail("empty chord bar", bars);
        int fixed = 0;
        int shared = 0;
        for (const std::string& symbol : symbols) {
            size_t star = symbol.find('*');
            if (star == std::string::npos)
                ++shared;
            else
                fixed += std::stoi(symbol.substr(star + 1)) * meter.beat_ticks();
        }
        // `rest` is what the numbered symbols leave over. In 4/4, "Gm F" leaves 1920, shared as
        // 960 each, and "F*1 C7*1 F*2" leaves 0 with none sharing. "F Bb" in 3/4 would give 720
        // each, a beat and a half.
        int rest = meter.bar_ticks() - fixed;
        // Shared spans must come out as whole beats, or the accompaniment
        // would strike between them.
        if (rest < 0 || (shared == 0 && rest != 0) ||
            (shared > 0 && rest % (shared * meter.beat_ticks()) != 0))
            fail("chords do not fill their metre in whole beats", bars);
        int now = bar_start;
        for (const std::string& symbol : symbols) {
            size_t star = symbol.find('*');
            int length = star == std::string::npos
                             ? rest / shared
                             : std::stoi(symbol.substr(star + 1)) * meter.beat_ticks();
            std::string name = symbol.substr(0, star);
            // "-" still advances `now`, leaving a span with no chord.
            if (name != "-") {
                size_t pos = 0;
                int root = read_pitch_class(name, pos);
                // A slash names the bass: "C/E" has root 0 and bass 4; without one the bass is the
                // root.
                size_t slash = name.find('/', pos);
                std::string quality =
                    name.substr(pos, slash == std::string::npos ? slash : slash - pos);
                int bass = root;
                if (slash != std::string::npos) {
                    size_t bass_pos = slash + 1;
                    bass = read_pitch_class(name, bass_pos);
                }
                // Adding 120 keeps the sum non-negative for transpositions down to -120 before the
                // pitch class is taken.
                chords.push_back({now, length, (root + transpose + 120) % 12,
                                  chord_intervals(quality, bars), (bass + transpose + 120) % 12});
            }
            now += length;
        }
        bar_start += meter.bar_ticks();
        ++bars;
    }
    return chords;
}

}  // namespace corvala::tune_gen
