// The three ways a new scene replaces the old one on the screen: blocks of a
// 40 x 40 grid in random order, rows from both edges, columns from both edges.
// Each step copies pieces at the same place from the new scene to the screen
// and then pauses; the pauses let window events be handled.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/random_source.h"

namespace corvala {

struct TransitionSteps {
    // Copies the w x h rectangle at (x, y) from the new scene to the screen.
    std::function<void(int x, int y, int w, int h)> copy;
    // Ends a step: a pause of that many milliseconds.
    std::function<void(std::int32_t ms)> pause;
    // Asked after each pause: true when the show is ending. The remaining
    // steps are then skipped and the rest of the new scene copied at once.
    std::function<bool()> ending;
};

// effect 1, 2 or 3 on a scene_width x scene_height screen. Afterwards every
// pixel of the screen has been copied, odd sizes included.
void run_transition(int effect, std::int32_t scene_width, std::int32_t scene_height,
                    platform::RandomSource& random, const TransitionSteps& steps);

}  // namespace corvala
