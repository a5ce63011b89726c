// The effects' pieces, pauses and coverage of the whole screen.
#include "saver/show/transition_effects.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace corvala {
namespace {

// The steps of one transition, in call order: each copy as x, y, width, height, and each pause in
// milliseconds.
struct Recorded {
    std::vector<std::array<int, 4>> copies;
    std::vector<std::int32_t> pauses;
};

// The fixed seed 9 makes the shuffled order repeat from run to run. Steps are recorded instead of
// drawn, and steps.ending is left unset.
Recorded record(int effect, int w, int h) {
    Recorded rec;
    platform::SeededRandom random(9);
    TransitionSteps steps;
    steps.copy = [&](int x, int y, int cw, int ch) { rec.copies.push_back({x, y, cw, ch}); };
    steps.pause = [&](std::int32_t ms) { rec.pauses.push_back(ms); };
    run_transition(effect, w, h, random, steps);
    return rec;
}

// On 640 x 480 the blocks form a 40 x 40 grid with tops on multiples of 12 and lefts on multiples
// of 16. Each block is 17 x 13, one pixel larger than its cell each way, so neighbouring blocks
// overlap.
TEST(TransitionEffectsTest, BlockDissolveUsesRoundedGridBlocks) {
    const Recorded small = record(1, 640, 480);
    ASSERT_EQ(small.copies.size(), 1600u);
    EXPECT_EQ(small.pauses, std::vector<std::int32_t>(1600, 1));
    std::set<std::pair<int, int>> corners;
    for (const auto& c : small.copies) {
        EXPECT_EQ(c[2], 17);
        EXPECT_EQ(c[3], 13);
        EXPECT_EQ(c[0] % 16, 0);
        EXPECT_EQ(c[1] % 12, 0);
        corners.insert({c[0], c[1]});
    }
    // 1600 distinct corners from 1600 copies: no block is repeated or lost.
    EXPECT_EQ(corners.size(), 1600u);  // the shuffle keeps every block

    // 1440 / 40 = 36 gives 37-wide blocks. 900 / 40 = 22.5 gives rows at fractional places, which
    // the tops below pin after rounding.
    const Recorded wide = record(1, 1440, 900);
    std::set<int> tops;
    for (const auto& c : wide.copies) {
        EXPECT_EQ(c[2], 37);
        EXPECT_EQ(c[3], 24);
        tops.insert(c[1]);
    }
    EXPECT_TRUE(tops.count(22));  // row 1 at 22.5
    EXPECT_TRUE(tops.count(68));  // row 3 at 67.5
}

// Rows give 385 pauses of 6 ms on 768 lines, one more than half of them. Columns give 513 pauses
// of 4 ms on 1024, again one more than half.
TEST(TransitionEffectsTest, SweepsPauseOncePerStep) {
    const Recorded rows = record(2, 1024, 768);
    EXPECT_EQ(rows.pauses, std::vector<std::int32_t>(385, 6));
    const Recorded cols = record(3, 1024, 768);
    EXPECT_EQ(cols.pauses, std::vector<std::int32_t>(513, 4));
    // The second copy is the bottom row, so the row sweep works inward from both edges.
    EXPECT_EQ(rows.copies[0], (std::array<int, 4>{0, 0, 1024, 1}));
    EXPECT_EQ(rows.copies[1], (std::array<int, 4>{0, 767, 1024, 1}));
}

// Every pixel is copied, on even and odd sizes alike.
TEST(TransitionEffectsTest, EveryEffectCoversTheWholeScreen) {
    // Odd sizes, and 40 x 41 against 41 x 40, leave a middle row or column that a step of two
    // could skip.
    const std::pair<int, int> sizes[] = {{64, 48}, {33, 17}, {40, 41}, {41, 40}, {1440, 900}};
    for (const auto& [w, h] : sizes) {
        for (int effect = 1; effect <= 3; ++effect) {
            std::vector<char> covered(static_cast<std::size_t>(w) * h, 0);
            for (const auto& c : record(effect, w, h).copies) {
                // Copies are clamped to the screen: a 17-wide block at x = 624 on a 640-wide
                // screen reaches 641.
                for (int y = std::max(c[1], 0); y < std::min(c[1] + c[3], h); ++y)
                    for (int x = std::max(c[0], 0); x < std::min(c[0] + c[2], w); ++x)
                        covered[static_cast<std::size_t>(y) * w + x] = 1;
            }
            EXPECT_EQ(std::count(covered.begin(), covered.end(), 0), 0)
                << "effect " << effect << " on " << w << "x" << h;
        }
    }
}

TEST(TransitionEffectsTest, AnEndingShowSkipsTheRestAndCopiesTheWholeSceneAtOnce) {
    for (const int effect : {1, 2, 3}) {
        SCOPED_TRACE(effect);
        Recorded rec;
        platform::SeededRandom random(9);
        TransitionSteps steps;
        steps.copy = [&](int x, int y, int cw, int ch) { rec.copies.push_back({x, y, cw, ch}); };
        steps.pause = [&](std::int32_t ms) { rec.pauses.push_back(ms); };
        // The ending turns true after the third pause. Exactly three pauses means the effect asks
        // after each pause and makes no further pause. The last copy must then be the whole 1920 x
        // 1080 scene at once.
        steps.ending = [&] { return rec.pauses.size() >= 3; };
        run_transition(effect, 1920, 1080, random, steps);
        EXPECT_EQ(rec.pauses.size(), 3u);
        ASSERT_FALSE(rec.copies.empty());
        EXPECT_EQ(rec.copies.back(), (std::array<int, 4>{0, 0, 1920, 1080}));
    }
}

}  // namespace
}  // namespace corvala
