// Phrase dynamics: every four bars from a section's start, a line starts
// soft, swells past its middle and falls back before the next phrase.
#include "phrasing.h"

#include <gtest/gtest.h>

namespace corvala::tune_gen {
namespace {

constexpr Meter four_four{4, 4};
constexpr int bar = 4 * ticks_per_quarter;

TEST(Phrasing, SwellsTowardTheMiddleOfEachPhraseAndFallsAtItsEnd) {
    // A section of six bars: one whole phrase and a short one of two bars.
    Phrasing phrasing(four_four, {{0, 6 * bar}});
    EXPECT_EQ(phrasing.swell(0, 10), -10);
    EXPECT_GT(phrasing.swell(bar, 10), phrasing.swell(0, 10));
    EXPECT_EQ(phrasing.swell(2 * bar + bar / 2, 10), 10);
    EXPECT_LT(phrasing.swell(4 * bar - bar / 4, 10), 0);
    // The short phrase starts soft again and reaches its height sooner.
    EXPECT_EQ(phrasing.swell(4 * bar, 10), -10);
    EXPECT_GE(phrasing.swell(5 * bar + bar / 4, 10), 9);
}

TEST(Phrasing, StartsAPhraseAtEverySectionAndLeavesOtherTicksAlone) {
    Phrasing phrasing(four_four, {{0, 2 * bar}, {2 * bar, 6 * bar}});
    EXPECT_EQ(phrasing.swell(2 * bar, 8), -8);
    EXPECT_EQ(phrasing.swell(6 * bar, 8), 0);
    EXPECT_EQ(phrasing.swell(3 * bar, 0), 0);
}

}  // namespace
}  // namespace corvala::tune_gen
