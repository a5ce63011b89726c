// The generators behind RandomSource.
#include "platform/core/random_source.h"

#include <chrono>
#include <cmath>

#include "platform/core/seed_sequence.h"

namespace corvala::platform {
namespace {

double to_unit(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

}  // namespace

double SeededRandom::uniform() { return to_unit(engine_()); }

ClockSeededRandom::ClockSeededRandom() { reseed(); }

double ClockSeededRandom::uniform() {
    if (seed_pending_) {
        SeedSequence seq({seed_[0], seed_[1], seed_[2]});
        engine_.seed(seq);
        seed_pending_ = false;
    }
    return to_unit(engine_());
}

void ClockSeededRandom::reseed() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    seed_ = {static_cast<std::uint64_t>(now), ++reseeds_,
             static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(this))};
    seed_pending_ = true;
}

std::int32_t random_from_1_to(RandomSource& random, std::int32_t n) {
    return static_cast<std::int32_t>(std::floor(random.uniform() * n + 1));
}

}  // namespace corvala::platform
