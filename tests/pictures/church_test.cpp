// The church of the snowy church scene stands in the scene's perspective: the
// nave's long side recedes toward the vanishing point, so its wall and its
// windows are smaller at the far end than at the near end. The wall is found
// by painting the church twice with two colours for it and keeping the
// pixels that differ, which leaves out everything painted over the wall.
#include "pictures/generator/church.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace corvala::picture_gen {
namespace {

constexpr int width = 640;
constexpr int height = 480;

Canvas church_on_sky(const ChurchLook& look) {
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) canvas.at(x, y) = rgb(30, 50, 110);
    }
    paint_church(canvas, look);
    return canvas;
}

// For each column, the rows where the long side's own colour shows.
std::vector<std::vector<bool>> side_wall_mask() {
    ChurchLook marked = church_at_blue_hour;
    marked.side_wall = rgb(0, 255, 0);
    Canvas plain = church_on_sky(church_at_blue_hour);
    Canvas other = church_on_sky(marked);
    std::vector<std::vector<bool>> mask(width, std::vector<bool>(height));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            Colour a = plain.at(x, y);
            Colour b = other.at(x, y);
            mask[x][y] =
                std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}) > 0.1f;
        }
    }
    return mask;
}

struct ColumnMeasure {
    int wall = 0;    // from the top of the wall to its foot
    int window = 0;  // the longest gap inside it, where a window is set in
};

ColumnMeasure measure(const std::vector<bool>& column) {
    auto first = std::find(column.begin(), column.end(), true);
    auto last = std::find(column.rbegin(), column.rend(), true).base();
    ColumnMeasure m;
    if (first == column.end()) return m;
    m.wall = static_cast<int>(last - first);
    int gap = 0;
    for (auto at = first; at != last; ++at) {
        gap = *at ? 0 : gap + 1;
        m.window = std::max(m.window, gap);
    }
    return m;
}

// The long side is the widest run of columns in which the wall shows; the
// tower's side, which shares its colour, is a narrow run of its own.
std::pair<int, int> widest_run(const std::vector<std::vector<bool>>& mask) {
    std::pair<int, int> best{0, 0};
    int start = -1;
    for (int x = 0; x <= width; ++x) {
        bool shows = x < width && measure(mask[x]).wall > 0;
        if (shows && start < 0) start = x;
        if (!shows && start >= 0) {
            if (x - start > best.second - best.first) best = {start, x};
            start = -1;
        }
    }
    return best;
}

TEST(Church, LongSideAndItsWindowsShrinkTowardTheFarEnd) {
    std::vector<std::vector<bool>> mask = side_wall_mask();
    auto [near_x, far_x] = widest_run(mask);
    ASSERT_GT(far_x - near_x, 60) << "no long side found";

    // A few columns in from each end, clear of the anti-aliased corners.
    int near_wall = measure(mask[near_x + 3]).wall;
    int far_wall = measure(mask[far_x - 4]).wall;
    EXPECT_GT(near_wall, 60);
    EXPECT_LT(far_wall, near_wall * 0.85) << "near " << near_wall << ", far " << far_wall;

    // The tallest window in the nearest and in the farthest third.
    int third = (far_x - near_x) / 3;
    int near_window = 0;
    int far_window = 0;
    for (int x = near_x; x < near_x + third; ++x)
        near_window = std::max(near_window, measure(mask[x]).window);
    for (int x = far_x - third; x < far_x; ++x)
        far_window = std::max(far_window, measure(mask[x]).window);
    EXPECT_GT(far_window, 10);
    EXPECT_LT(far_window, near_window * 0.9) << "near " << near_window << ", far " << far_window;
}

}  // namespace
}  // namespace corvala::picture_gen
