// The generators behind RandomSource.
#include "platform/core/random_source.h"

#include <bit>
#include <chrono>
#include <cmath>

namespace corvala::platform {
namespace {

double to_unit(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

// splitmix64: spreads a seed over the state, so that nearby seeds (a clock
// a few nanoseconds on, a count one up) give unrelated sequences.
std::uint64_t split_mix(std::uint64_t& seed) {
    std::uint64_t z = (seed += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

}  // namespace

double SeededRandom::uniform() { return to_unit(engine_()); }

ClockSeededRandom::ClockSeededRandom() { reseed(); }

double ClockSeededRandom::uniform() {
    auto& s = state_;
    const std::uint64_t result = std::rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 45);
    return to_unit(result);
}

void ClockSeededRandom::reseed() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The count makes every seed differ from the one before, however coarse
    // the clock; the address, two generators seeded at the same moment.
    std::uint64_t seed = static_cast<std::uint64_t>(now) ^ std::rotl(++reseeds_, 40) ^
                         static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(this));
    for (std::uint64_t& word : state_) word = split_mix(seed);
}

std::int32_t random_from_1_to(RandomSource& random, std::int32_t n) {
    return static_cast<std::int32_t>(std::floor(random.uniform() * n + 1));
}

}  // namespace corvala::platform
