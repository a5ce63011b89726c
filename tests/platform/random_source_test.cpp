// The clock-seeded generator: its numbers lie in [0, 1) and spread evenly over
// it, also when re-seeded before every few draws as the show does, and two
// re-seeds never repeat a sequence.
#include "platform/core/random_source.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvala::platform {
namespace {

TEST(ClockSeededRandomTest, DrawsInRangeAndReseedsNeverRepeatASequence) {
    ClockSeededRandom random;
    std::vector<double> firsts;
    for (int i = 0; i < 50; ++i) {
        random.reseed();
        random.reseed();  // a re-seed without a draw in between
        const double r = random.uniform();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        for (const double earlier : firsts) EXPECT_NE(r, earlier);
        firsts.push_back(r);
    }
}

TEST(ClockSeededRandomTest, SpreadsEvenlyAcrossReseeds) {
    ClockSeededRandom random;
    constexpr int draws = 200000;
    std::vector<int> tenths(10, 0);
    for (int i = 0; i < draws; ++i) {
        if (i % 3 == 0) random.reseed();
        ++tenths[static_cast<std::size_t>(random.uniform() * 10)];
    }
    for (int t = 0; t < 10; ++t) EXPECT_NEAR(tenths[t], draws / 10, draws / 100) << t;
}

}  // namespace
}  // namespace corvala::platform
