// Flake placement, motion, relaunch and wind, with steered and seeded draws.
#include "saver/show/flake_field.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scripted_random.h"

namespace corvala {
namespace {

using test::ScriptedRandom;

// Twenty flakes per unit of frequency, capped at 500 from frequency 25 on; zero and negatives give
// none, and 2000000000, whose product by 20 would not fit in 32 bits, still gives 500.
TEST(FlakeFieldTest, CountFollowsFrequencyWithinTheSlotLimit) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {1, 20}, {8, 160}, {20, 400}, {0, 0}, {-3, 0}, {25, 500}, {26, 500}, {2000000000, 500}};
    for (const auto& [frequency, count] : cases) {
        EXPECT_EQ(flake_count_for(frequency), count) << frequency;
    }
}

TEST(FlakeFieldTest, PlacementStaysInItsRanges) {
    platform::SeededRandom random(11);
    FlakeField field;
    // Frequency 25 fills all 500 slots on a 100 x 50 field with seed 11; the 1e-9 and 1e-12 slacks
    // allow for tenths that binary doubles cannot hold exactly.
    field.init_sprites(25, 100, 50, random);
    const FlakeTables& t = field.tables();
    ASSERT_EQ(t.sprite_count, 500);
    bool saw_edge_x = false;
    // Slots run from 1 to sprite_count, and the draw order starts as the slot numbers themselves.
    for (int i = 1; i <= t.sprite_count; ++i) {
        EXPECT_EQ(t.draw_order[i], i);
        EXPECT_EQ(t.sprite_active[i], 1);
        EXPECT_GE(t.sprite_x[i], 1);
        EXPECT_LE(t.sprite_x[i], 100);
        // x is a whole number; the sideways speed is a whole number of tenths from 0.1 to 0.5, the
        // fall from 1.1 to 3.0, and the frame one of 1 to 19.
        EXPECT_EQ(t.sprite_x[i], std::floor(t.sprite_x[i]));
        EXPECT_GE(t.sprite_y[i], 1);
        EXPECT_LE(t.sprite_y[i], 50);
        const double speed = std::abs(t.sprite_dx[i]);
        EXPECT_NEAR(speed * 10, std::round(speed * 10), 1e-9);
        EXPECT_GE(speed, 0.1 - 1e-12);
        EXPECT_LE(speed, 0.5 + 1e-12);
        EXPECT_GE(t.sprite_dy[i], 1.1 - 1e-12);
        EXPECT_LE(t.sprite_dy[i], 3.0 + 1e-12);
        EXPECT_GE(t.sprite_frame[i], 1);
        EXPECT_LE(t.sprite_frame[i], 19);
        // At least one flake must sit on x = 100, so the top of the x range is actually reached.
        saw_edge_x = saw_edge_x || t.sprite_x[i] == 100;
    }
    EXPECT_TRUE(saw_edge_x);
}

// Slot v gets the sign draw Int(r * 500 + 1) = v: 249 of the 500 values give
// a leftward step.
TEST(FlakeFieldTest, SignSplitsTwoHundredFortyNineToTwoHundredFiftyOne) {
    ScriptedRandom random;
    for (int v = 1; v <= 500; ++v) {
        // Each slot takes six draws, the third being its sign draw; every other draw is 0.5.
        for (double r : {0.5, 0.5, ScriptedRandom::giving(v, 500), 0.5, 0.5, 0.5}) {
            random.next.push_back(r);
        }
    }
    FlakeField field;
    field.init_sprites(25, 640, 480, random);
    int leftward = 0;
    for (int i = 1; i <= 500; ++i) leftward += field.tables().sprite_dx[i] < 0;
    EXPECT_EQ(leftward, 249);
    // Slot 249 is the last leftward flake and slot 250 the first rightward one.
    EXPECT_LT(field.tables().sprite_dx[249], 0);
    EXPECT_GT(field.tables().sprite_dx[250], 0);
}

TEST(FlakeFieldTest, RelaunchesOnlyBelowTheBottomEdge) {
    ScriptedRandom random;
    FlakeField field;
    // Frequency 1 gives 20 slots; the two edited below start near the 480 bottom.
    field.init_sprites(1, 640, 480, random);
    FlakeTables& t = field.tables();
    t.sprite_y[1] = 478;
    t.sprite_dy[1] = 2.0;  // lands exactly on the edge: stays
    t.sprite_y[2] = 479;
    t.sprite_dy[2] = 1.5;  // passes the edge: relaunched at -16
    // Slot 1 reaches 478 + 2 = 480, equal to the height, and stays; slot 2 reaches 480.5, past it,
    // and restarts above the top at -16 with a fresh x from 1 to 640.
    field.move_sprites(640, 480, random);
    EXPECT_EQ(t.sprite_y[1], 480);
    EXPECT_EQ(t.sprite_y[2], -16);
    EXPECT_EQ(t.sprite_active[2], 1);
    EXPECT_GE(t.sprite_frame[2], 1);
    EXPECT_GE(t.sprite_x[2], 1);
    EXPECT_LE(t.sprite_x[2], 640);
}

TEST(FlakeFieldTest, FlipComesAfterTheStepAndWindPushesEachFlake) {
    ScriptedRandom random;
    FlakeField field;
    field.init_sprites(1, 640, 480, random);
    FlakeTables& t = field.tables();
    t.sprite_count = 1;
    t.sprite_x[1] = 100;
    t.sprite_y[1] = 10;
    t.sprite_dx[1] = 0.3;
    field.wind().wind = 1.0;
    random.next = {ScriptedRandom::giving(39, 500), ScriptedRandom::giving(20, 20), 0.99};
    field.move_sprites(640, 480, random);
    // x moves by the dx from before the flip, 0.3, plus the wind 1.0 times 3.0; only after that
    // step does dx change sign.
    EXPECT_DOUBLE_EQ(t.sprite_x[1], 100 + 0.3 + 1.0 * 3.0);
    EXPECT_DOUBLE_EQ(t.sprite_dx[1], -0.3);
}

// A wind state before one step_wind call and the wind expected after it.
struct WindCase {
    const char* name;
    double wind;
    double target;
    std::int32_t gust_frames;
    double expected;
};

void PrintTo(const WindCase& c, std::ostream* os) { *os << c.name; }

class WindStepTest : public ::testing::TestWithParam<WindCase> {};

TEST_P(WindStepTest, MovesAsTheRulesSay) {
    const WindCase& c = GetParam();
    ScriptedRandom random;
    random.next = {0.99};  // no gust starts in a calm frame
    WindState w{c.wind, c.target, c.gust_frames};
    step_wind(w, random);
    EXPECT_NEAR(w.wind, c.expected, 1e-12);
    // A running gust loses one frame per step; with no gust the count stays at 0.
    EXPECT_EQ(w.gust_frames, c.gust_frames == 0 ? 0 : c.gust_frames - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindStepTest,
    ::testing::Values(WindCase{"GustJustBelowTargetGainsAndLoses", 1.995, 2, 5, 1.995},
                      WindCase{"GustJustBelowNegativeTarget", -2.005, -2, 5, -2.005},
                      WindCase{"GustAtTargetStays", 3, 3, 5, 3},
                      WindCase{"GustAboveTargetFalls", 3.5, 3, 5, 3.49},
                      WindCase{"GustBelowTargetRises", 0, 2, 5, 0.01},
                      WindCase{"CalmSmallPositiveNeverReachesZero", 0.003, 0, 0, 0.003},
                      WindCase{"CalmSmallNegativeEndsPositive", -0.003, 0, 0, 0.002},
                      WindCase{"CalmExactStepBecomesZero", 0.005, 0, 0, 0},
                      WindCase{"CalmExactNegativeStepBecomesZero", -0.005, 0, 0, 0},
                      WindCase{"CalmFarPositive", 0.5, 0, 0, 0.495},
                      WindCase{"CalmFarNegative", -0.5, 0, 0, -0.495},
                      WindCase{"CalmZeroStaysZero", 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FlakeFieldTest, GustStartsLastsItsFramesAndOnlyThenCanEnd) {
    ScriptedRandom random;
    WindState w;
    // Gust test 3 (< 4), 5 frames, target 2, chance_half false.
    random.next = {ScriptedRandom::giving(3, 500), ScriptedRandom::giving(5, 80),
                   ScriptedRandom::giving(2, 4), ScriptedRandom::giving(600, 1000)};
    step_wind(w, random);
    EXPECT_EQ(w.gust_frames, 5);
    EXPECT_EQ(w.wind_target, 2);
    EXPECT_EQ(w.wind, 0);  // the first step toward the target comes next frame
    // Five gust steps of 0.01 each bring the wind from 0 to 0.05 as the gust frames run out.
    for (int frame = 1; frame <= 5; ++frame) step_wind(w, random);
    EXPECT_EQ(w.gust_frames, 0);
    EXPECT_NEAR(w.wind, 0.05, 1e-12);
    // With the gust over and no new one drawn, a calm step takes 0.005 off, leaving 0.045.
    random.next = {0.99};
    step_wind(w, random);
    EXPECT_NEAR(w.wind, 0.045, 1e-12);
}

TEST(FlakeFieldTest, GustTargetNegatedOnHeads) {
    ScriptedRandom random;
    WindState w;
    // Same draw order as the test above; the coin draw of 499 out of 1000 lands heads and negates
    // the target 4.
    random.next = {ScriptedRandom::giving(1, 500), ScriptedRandom::giving(80, 80),
                   ScriptedRandom::giving(4, 4), ScriptedRandom::giving(499, 1000)};
    step_wind(w, random);
    EXPECT_EQ(w.gust_frames, 80);
    EXPECT_EQ(w.wind_target, -4);
}

TEST(FlakeFieldTest, NewShowEndsTheGustButKeepsTheWind) {
    platform::SeededRandom random(3);
    FlakeField field;
    // Wind 1.25 toward target 3 with 40 gust frames left; starting a show clears the frames but
    // keeps the wind itself.
    field.wind() = {1.25, 3, 40};
    field.init_sprites(8, 640, 480, random);
    EXPECT_EQ(field.wind().gust_frames, 0);
    EXPECT_EQ(field.wind().wind, 1.25);
}

}  // namespace
}  // namespace corvala
