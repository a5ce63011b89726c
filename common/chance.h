// The coin toss of the wind.
#pragma once

#include "platform/core/random_source.h"

namespace corvala {

// Re-seeds, then true for 1 to 499 of Int(1000 * r + 1): 499 in 1000.
bool chance_half(platform::RandomSource& random);

}  // namespace corvala
