// A pass rises from 2 dB below its level to its level a little past its
// middle and falls back by its end, as the phrases inside it do on a smaller
// scale; the change to the next pass's level takes the last bar.
#include "expression.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace corvala::tune_gen {

namespace {

constexpr double pi = 3.14159265358979;
constexpr double pass_swell_db = 2;

}  // namespace

double dynamic_db(Dynamic dynamic) {
    switch (dynamic) {
        case Dynamic::Piano:
            return -9;
        case Dynamic::MezzoPiano:
            return -6;
        case Dynamic::MezzoForte:
            return -3;
        case Dynamic::Forte:
            return 0;
    }
    return 0;
}

Expression::Expression(std::vector<PassSpan> passes, int ramp_ticks)
    : passes_(std::move(passes)), ramp_ticks_(ramp_ticks) {
    if (passes_.empty()) throw std::runtime_error("a tune without passes");
}

double Expression::held_db(size_t pass, int tick) const {
    const PassSpan& span = passes_[pass];
    double along =
        std::clamp(static_cast<double>(tick - span.start) / (span.end - span.start), 0.0, 1.0);
    double height = std::sin(pi * std::pow(along, 1.3));
    return dynamic_db(span.dynamic) - pass_swell_db * (1 - height);
}

double Expression::db_at(int tick) const {
    size_t pass = 0;
    while (pass + 1 < passes_.size() && tick >= passes_[pass].end) ++pass;
    const PassSpan& span = passes_[pass];
    int ramp_from = span.end - std::min(ramp_ticks_, (span.end - span.start) / 2);
    if (pass + 1 == passes_.size() || tick < ramp_from) return held_db(pass, tick);
    double from = held_db(pass, ramp_from);
    double to = held_db(pass + 1, span.end);
    return from + (to - from) * (tick - ramp_from) / (span.end - ramp_from);
}

int expression_value(double db) {
    return std::clamp(static_cast<int>(std::lround(127 * std::pow(10.0, db / 40))), 1, 127);
}

void add_expression(MidiTrack& track, int channel, const Expression& expression) {
    // Fine enough that a crescendo through one bar moves in steps too small
    // to hear; a held level writes nothing.
    constexpr int step = ticks_per_quarter / 8;
    int last = -1;
    for (int tick = expression.start(); tick < expression.end(); tick += step) {
        int value = expression_value(expression.db_at(tick));
        if (value != last) track.controller(static_cast<uint32_t>(tick), channel, 11, value);
        last = value;
    }
}

}  // namespace corvala::tune_gen
