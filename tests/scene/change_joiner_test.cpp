// Whole fields of changes through the join: what the screen receives must
// lie inside the image, cover every change, overlap nowhere and leave no two
// rectangles that one would send more cheaply, and it stays what the window
// system has been receiving.
#include "saver/show/change_joiner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "pictures/flake_frames.h"
#include "platform/core/random_source.h"

namespace corvala {
namespace {

// Changes as the flakes leave them: one per flake, its image widened by a
// few pixels of motion, scattered in no order of place.
std::vector<QRect> flake_changes(int flakes, int width, int height, int seed) {
    platform::SeededRandom random(seed);
    const auto below = [&](int n) { return static_cast<int>(random.uniform() * n); };
    std::vector<QRect> changes;
    for (int i = 0; i < flakes; ++i) {
        const auto& image = pictures::frame_table[1 + below(pictures::flake_frame_count)];
        const int w = image.width + below(3);
        const int h = image.height + 1 + below(4);
        // The top is drawn before the left, as the pinned fields were made.
        const int top = below(height + h) - h;
        const int left = below(width + w) - w;
        const QRect area = QRect(left, top, w, h) & QRect(0, 0, width, height);
        if (!area.isEmpty()) changes.push_back(area);
    }
    return changes;
}

// Whole-height columns ten pixels apart, too far to join and more in a cell
// than a handful, then the columns between them, which join them all.
std::vector<QRect> sweep_columns(int width, int height) {
    std::vector<QRect> changes;
    for (int x = 0; x < width; x += 10) changes.emplace_back(x, 0, 1, height);
    for (int x = 5; x < width; x += 10) changes.emplace_back(x, 0, 1, height);
    return changes;
}

std::int64_t receiving_cost(const QRect& r) {
    return 250 + 8 * r.height() + static_cast<std::int64_t>(r.width()) * r.height();
}

struct FieldCase {
    const char* name;
    int width;
    int height;
    std::vector<QRect> changes;
    // What the window system receives today, pinned so that a faster join
    // never sends more.
    std::size_t rectangles;
    std::int64_t pixels;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class ChangeJoinerFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ChangeJoinerFieldTest, SendsDisjointCheapRectanglesCoveringEveryChange) {
    const FieldCase& c = GetParam();
    const QRect image(0, 0, c.width, c.height);
    ChangeJoiner joiner;
    const std::vector<QRect> joined = joiner.join(c.changes, c.width, c.height);

    std::vector<bool> covered(static_cast<std::size_t>(c.width) * c.height, false);
    std::int64_t pixels = 0;
    for (std::size_t i = 0; i < joined.size(); ++i) {
        const QRect& r = joined[i];
        ASSERT_TRUE(image.contains(r)) << i;
        pixels += static_cast<std::int64_t>(r.width()) * r.height();
        for (std::size_t j = i + 1; j < joined.size(); ++j) {
            const QRect& other = joined[j];
            ASSERT_FALSE(r.intersects(other)) << i << " " << j;
            ASSERT_GT(receiving_cost(r | other), receiving_cost(r) + receiving_cost(other))
                << i << " " << j;
        }
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::fill_n(covered.begin() + y * c.width + r.left(), r.width(), true);
    }
    for (const QRect& r : c.changes)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ASSERT_TRUE(covered[y * c.width + x]) << x << "," << y;
    EXPECT_EQ(joined.size(), c.rectangles);
    EXPECT_EQ(pixels, c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Fields, ChangeJoinerFieldTest,
                         ::testing::Values(FieldCase{"flakes_500_at_1080p", 1920, 1080,
                                                     flake_changes(500, 1920, 1080, 3), 434, 95353},
                                           FieldCase{"flakes_160_at_4k", 3840, 2160,
                                                     flake_changes(160, 3840, 2160, 4), 157, 28306},
                                           FieldCase{"sweep_columns_out_of_order", 3840, 2160,
                                                     sweep_columns(3840, 2160), 1, 3836 * 2160}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same changes give the same rectangles however often a joiner is used,
// after other image sizes and fuller frames.
TEST(ChangeJoinerTest, AJoinerUsedAgainGivesWhatAFreshOneGives) {
    const std::vector<QRect> flakes = flake_changes(500, 1920, 1080, 5);
    ChangeJoiner fresh;
    const std::vector<QRect> expected = fresh.join(flakes, 1920, 1080);
    ChangeJoiner reused;
    reused.join(sweep_columns(3840, 2160), 3840, 2160);
    reused.join(flake_changes(2000, 1920, 1080, 6), 1920, 1080);
    EXPECT_EQ(reused.join(flakes, 1920, 1080), expected);
}

}  // namespace
}  // namespace corvala
