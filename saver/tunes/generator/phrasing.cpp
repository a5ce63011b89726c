// The height of a phrase lies a little past its middle: a line climbs for
// longer than it takes to fall back.
#include "phrasing.h"

#include <algorithm>
#include <cmath>

namespace corvala::tune_gen {

namespace {

constexpr int bars_per_phrase = 4;
constexpr double pi = 3.14159265358979;

}  // namespace

Phrasing::Phrasing(const Meter& meter, std::vector<std::pair<int, int>> sections)
    : phrase_ticks_(bars_per_phrase * meter.bar_ticks()), sections_(std::move(sections)) {}

int Phrasing::swell(int tick, int depth) const {
    for (auto [start, end] : sections_) {
        if (tick < start || tick >= end) continue;
        int phrase_start = start + (tick - start) / phrase_ticks_ * phrase_ticks_;
        int phrase_end = std::min(phrase_start + phrase_ticks_, end);
        double along = static_cast<double>(tick - phrase_start) / (phrase_end - phrase_start);
        double height = std::sin(pi * std::pow(along, 1.3));
        return static_cast<int>(std::lround(depth * (2 * height - 1)));
    }
    return 0;
}

}  // namespace corvala::tune_gen
