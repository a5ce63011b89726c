// The effects' steps. Fractional block corners and sizes are rounded to whole
// pixels, halves to even, at each copy. On an odd height (width) the sweep
// from the far edge takes the odd rows (columns) instead of repeating the even
// ones, so both sweeps together still cover every row once.
#include "saver/show/transition_effects.h"

#include <array>
#include <utility>

#include "saver/show/flake_drawing.h"

namespace corvala {
namespace {

constexpr int grid = 40;
constexpr int block_count = grid * grid;

bool ending(const TransitionSteps& steps) { return steps.ending && steps.ending(); }

void random_blocks(std::int32_t w, std::int32_t h, platform::RandomSource& random,
                   const TransitionSteps& steps) {
    const double bw = static_cast<double>(w) / grid;
    const double bh = static_cast<double>(h) / grid;
    std::array<std::pair<double, double>, block_count + 1> blocks;
    int k = 0;
    for (int row = 0; row < grid; ++row) {
        for (int col = 0; col < grid; ++col) blocks[++k] = {col * bw, row * bh};
    }
    for (int i = 1; i <= block_count; ++i) {
        std::swap(blocks[i], blocks[platform::random_from_1_to(random, block_count)]);
    }
    for (int i = 1; i <= block_count; ++i) {
        steps.copy(pixel_of(blocks[i].first), pixel_of(blocks[i].second), pixel_of(bw + 1),
                   pixel_of(bh + 1));
        steps.pause(1);
        if (ending(steps)) return;
    }
}

// Lines 0, 2, 4, ... from the near edge, and from the far edge the lines of
// the other parity when the count is odd.
template <typename CopyLine>
void sweep(std::int32_t lines, std::int32_t pause_ms, const TransitionSteps& steps,
           CopyLine copy_line) {
    const std::int32_t far_shift = lines % 2 == 0 ? 1 : 2;
    for (std::int32_t i = 0; i <= lines; i += 2) {
        copy_line(i);
        copy_line(lines - far_shift - i);
        steps.pause(pause_ms);
        if (ending(steps)) return;
    }
}

}  // namespace

void run_transition(int effect, std::int32_t scene_width, std::int32_t scene_height,
                    platform::RandomSource& random, const TransitionSteps& steps) {
    random.reseed();
    switch (effect) {
        case 1:
            random_blocks(scene_width, scene_height, random, steps);
            break;
        case 2:
            sweep(scene_height, 6, steps,
                  [&](std::int32_t row) { steps.copy(0, row, scene_width, 1); });
            break;
        case 3:
            sweep(scene_width, 4, steps,
                  [&](std::int32_t col) { steps.copy(col, 0, 1, scene_height); });
            break;
        default:
            break;
    }
    if (ending(steps)) steps.copy(0, 0, scene_width, scene_height);
}

}  // namespace corvala
