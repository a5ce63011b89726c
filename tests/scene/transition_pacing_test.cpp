// Gathering a transition's pauses: on a clock that the test moves, the waits
// add up to the pauses, come at most a batch apart, and a slow or late effect
// starts counting again from the moment it pauses.
#include "saver/show/transition_pacing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "platform/core/clock.h"

namespace corvala {
namespace {

struct PacingCase {
    const char* name;
    std::int32_t pause_ms;
    std::int32_t step_ms;  // what each step's own drawing takes
    int steps;
    int batches;           // pauses that end a batch
    std::int32_t elapsed;  // from the first step to the end of the last wait
};

void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.name; }

class TransitionPacingTest : public ::testing::TestWithParam<PacingCase> {};

TEST_P(TransitionPacingTest, WaitsAddUpToThePausesAtMostABatchApart) {
    const PacingCase& c = GetParam();
    TransitionPacing pacing;
    // Near the wrap of the 32-bit clock.
    const std::int32_t start = 0x7fffffc0;
    std::int32_t now = start;
    std::int32_t last_shown = start;
    int batches = 0;
    for (int i = 0; i < c.steps; ++i) {
        now = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) + c.step_ms);
        if (!pacing.pause_ends_batch(c.pause_ms, now)) continue;
        ++batches;
        if (platform::ticks_between(pacing.deadline(), now) > 0) now = pacing.deadline();
        EXPECT_LE(platform::ticks_between(now, last_shown),
                  TransitionPacing::batch_ms + c.pause_ms + c.step_ms)
            << "step " << i;
        last_shown = now;
    }
    EXPECT_EQ(batches, c.batches);
    EXPECT_EQ(platform::ticks_between(now, start), c.elapsed);
}

INSTANTIATE_TEST_SUITE_P(Effects, TransitionPacingTest,
                         ::testing::Values(
                             // Quick steps: four, sixteen or three pauses make a batch, and the
                             // effect lasts as long as its pauses.
                             PacingCase{"columns", 4, 0, 100, 25, 400},
                             PacingCase{"blocks", 1, 0, 1600, 100, 1600},
                             PacingCase{"rows", 6, 0, 9, 3, 54},
                             // A pause of a batch or more is waited for after its own step, the
                             // step's drawing included.
                             PacingCase{"long_pauses", 20, 1, 5, 5, 101},
                             // Steps slower than their pauses: still shown and served every
                             // couple of steps, without waiting to make up for them.
                             PacingCase{"slow_steps", 4, 10, 30, 10, 300}));

TEST(TransitionPacing, ALaterTransitionCountsFromItsOwnStart) {
    TransitionPacing pacing;
    for (int i = 0; i < 4; ++i) pacing.pause_ends_batch(4, 1000);
    EXPECT_EQ(pacing.deadline(), 1016);
    EXPECT_FALSE(pacing.pause_ends_batch(4, 5000));
    EXPECT_EQ(pacing.deadline(), 5004);
}

}  // namespace
}  // namespace corvala
