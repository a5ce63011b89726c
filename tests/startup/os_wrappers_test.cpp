// The cursor pair and the wind's coin toss.
#include "saver/startup/os_wrappers.h"

#include <gtest/gtest.h>

#include "common/chance.h"
#include "platform/desktop/cursor.h"

namespace corvala {
namespace {

int cursor_count() {
    platform::change_cursor_count(true);
    return platform::change_cursor_count(false);
}

TEST(Cursor, EachCallChangesTheCountAtLeastOnce) {
    ASSERT_EQ(cursor_count(), 0);
    show_cursor();
    EXPECT_EQ(cursor_count(), 1) << "a visible cursor still counts up once";
    hide_cursor();
    EXPECT_EQ(cursor_count(), -1) << "two calls to get below 0";
    hide_cursor();
    EXPECT_EQ(cursor_count(), -2);
    show_cursor();
    EXPECT_EQ(cursor_count(), 0);
}

// Counts 1 to 499 of 1000: true slightly less often than half.
TEST(ChanceHalf, IsTrueFor499InAThousand) {
    platform::SeededRandom random(7);
    int yes = 0;
    constexpr int draws = 200000;
    for (int i = 0; i < draws; ++i) yes += chance_half(random) ? 1 : 0;
    EXPECT_NEAR(yes / static_cast<double>(draws), 0.499, 0.004);
}

}  // namespace
}  // namespace corvala
