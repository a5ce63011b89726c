// The coin toss, drawn the way the wind's direction is decided.
#include "common/chance.h"

#include <cmath>

namespace corvala {

bool chance_half(platform::RandomSource& random) {
    random.reseed();
    const double r = random.uniform();
    return std::floor(1000 * r + 1) < 500;
}

}  // namespace corvala
