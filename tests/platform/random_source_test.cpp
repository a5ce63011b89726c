// The clock-seeded generator's seeding: the quick seed sequence fills exactly
// what std::seed_seq fills, so an engine draws the same numbers from the same
// seeds; and two re-seeds never repeat a sequence.
#include "platform/core/random_source.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/core/seed_sequence.h"

namespace corvala::platform {
namespace {

struct SeedCase {
    const char* name;
    std::vector<std::uint64_t> seeds;
};

void PrintTo(const SeedCase& c, std::ostream* os) { *os << c.name; }

class SeedSequenceTest : public ::testing::TestWithParam<SeedCase> {};

TEST_P(SeedSequenceTest, FillsWhatTheStandardSequenceFills) {
    const SeedCase& c = GetParam();
    std::seed_seq standard(c.seeds.begin(), c.seeds.end());
    const SeedSequence quick(c.seeds);
    // 624 is what a 64-bit Mersenne twister asks for; the others take each
    // branch of the sequence's spacing, and fewer entries than seeds.
    for (const std::size_t n : {624u, 623u, 100u, 68u, 50u, 39u, 10u, 7u, 3u, 1u}) {
        std::vector<std::uint32_t> expected(n), got(n);
        standard.generate(expected.begin(), expected.end());
        quick.generate(got.begin(), got.end());
        EXPECT_EQ(got, expected) << n;
    }
    std::mt19937_64 from_standard(standard), from_quick(quick);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(from_quick(), from_standard()) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, SeedSequenceTest,
    ::testing::Values(SeedCase{"None", {}}, SeedCase{"One", {7}},
                      // A clock reading, a count and an address: the high
                      // halves are dropped, as the standard drops them.
                      SeedCase{"ClockCountAddress", {0x17d3c0ffee123456u, 42, 0x7ffd5e3a1b20u}},
                      SeedCase{"MoreSeedsThanEntries",
                               {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0xffffffffu, 0x100000000u}}),
    [](const auto& info) { return std::string(info.param.name); });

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

}  // namespace
}  // namespace corvala::platform
