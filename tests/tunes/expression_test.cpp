// Dynamics over the form: each pass holds its own level, swelling to it from
// 2 dB below, and the bar before a pass carries the music to the next level
// without a jump.
#include "expression.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvala::tune_gen {
namespace {

constexpr int bar = 4 * ticks_per_quarter;

TEST(Expression, HoldsEachPassAtItsLevelAndSwellsWithinIt) {
    Expression expression({{0, 8 * bar, Dynamic::MezzoPiano}, {8 * bar, 16 * bar, Dynamic::Forte}},
                          bar);
    EXPECT_DOUBLE_EQ(expression.db_at(0), -8);
    double height = -100;
    for (int tick = 0; tick < 7 * bar; tick += bar / 4)
        height = std::max(height, expression.db_at(tick));
    EXPECT_NEAR(height, -6, 0.05);
    EXPECT_LT(expression.db_at(7 * bar), height);
    // The last pass ends where it began, 2 dB below its height, and stays.
    EXPECT_NEAR(expression.db_at(16 * bar), -2, 1e-9);
    EXPECT_NEAR(expression.db_at(20 * bar), -2, 1e-9);
}

TEST(Expression, MovesToTheNextLevelThroughTheBarBeforeIt) {
    Expression expression({{0, 4 * bar, Dynamic::Forte}, {4 * bar, 8 * bar, Dynamic::Piano}}, bar);
    double last = expression.db_at(3 * bar);
    for (int tick = 3 * bar + 120; tick <= 4 * bar; tick += 120) {
        double now = expression.db_at(tick);
        EXPECT_LT(now, last) << tick;
        last = now;
    }
    EXPECT_DOUBLE_EQ(last, -11);
}

TEST(Expression, ControllerValuesFollowTheSynthesizersCurve) {
    EXPECT_EQ(expression_value(0), 127);
    EXPECT_EQ(expression_value(-6), 90);
    EXPECT_EQ(expression_value(-200), 1);
    EXPECT_EQ(expression_value(3), 127);
}

}  // namespace
}  // namespace corvala::tune_gen
