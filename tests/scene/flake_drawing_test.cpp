// Rounding, dirty rectangles, and the flakes moved on real surfaces: drawn at
// their rounded places, put back to the clean scene, and the changed boxes.
#include "saver/show/flake_drawing.h"

#include <gtest/gtest.h>

#include <QRegion>
#include <cmath>

#include "pictures/flake_frames.h"
#include "platform/core/random_source.h"
#include "saver/show/flake_backdrop.h"

namespace corvala {
namespace {

using platform::Surface;

TEST(FlakeDrawingTest, RoundsHalvesToEven) {
    const std::pair<double, std::int32_t> cases[] = {{2.5, 2},   {3.5, 4},   {-0.5, 0},
                                                     {-16, -16}, {10.5, 10}, {11.5, 12},
                                                     {10.4, 10}, {10.7, 11}, {-1.5, -2}};
    for (const auto& [value, pixel] : cases) EXPECT_EQ(pixel_of(value), pixel) << value;
}

struct DirtyCase {
    const char* name;
    double old_x, old_y, x, y;
    std::int32_t w, h;
    PixelRect expected;
};

void PrintTo(const DirtyCase& c, std::ostream* os) { *os << c.name; }

class DirtyRectTest : public ::testing::TestWithParam<DirtyCase> {};

TEST_P(DirtyRectTest, SpansBothPlaces) {
    const DirtyCase& c = GetParam();
    EXPECT_EQ(dirty_rect(c.old_x, c.old_y, c.x, c.y, c.w, c.h), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DirtyRectTest,
    ::testing::Values(
        // Columns 10 to 18 erased, 11 to 19 drawn: 10 to 20 copied.
        DirtyCase{"MovedRightWorkedExample", 10.4, 5, 10.7, 5, 9, 9, {10, 5, 11, 9}},
        DirtyCase{"MovedLeft", 10.7, 5, 10.4, 5, 9, 9, {10, 5, 11, 9}},
        DirtyCase{"NoSidewaysMoveKeepsTheWidth", 7, 20.2, 7, 22.5, 3, 3, {7, 20, 3, 6}},
        DirtyCase{"StillFlakeIsTheFrame", 7, 20, 7, 20, 3, 4, {7, 20, 3, 4}},
        DirtyCase{"RelaunchSpansTheHeight", 300.2, 481, 12, -16, 9, 9, {12, -16, 298, 507}}),
    [](const auto& info) { return std::string(info.param.name); });

// With the same strip frame at both places, the rectangle holds the frame at
// the old and at the new rounded place, and the drawing adds nothing to it.
TEST(FlakeDrawingTest, RectangleCoversBothRoundedPlaces) {
    platform::SeededRandom random(5);
    // Every other case on a grid of halves and tenths, where rounding ties.
    const auto value = [&](int i, double span) {
        const double v = random.uniform() * span;
        return i % 2 ? std::round(v * 10) / 10 : v;
    };
    for (int i = 0; i < 20000; ++i) {
        const double ox = value(i, 40) - 20, oy = value(i, 40) - 20;
        const double x = ox + value(i, 8) - 4, y = oy + value(i, 4);
        const int w = 1 + static_cast<int>(random.uniform() * 19), h = w;
        const PixelRect r = dirty_rect(ox, oy, x, y, w, h);
        for (const auto& [px, py] :
             {std::pair{pixel_of(ox), pixel_of(oy)}, std::pair{pixel_of(x), pixel_of(y)}}) {
            ASSERT_LE(r.left, px);
            ASSERT_LE(r.top, py);
            ASSERT_GE(r.left + r.width, px + w) << ox << " " << x;
            ASSERT_GE(r.top + r.height, py + h) << oy << " " << y;
        }
    }
}

class DrawingStepsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        clean.resize(64, 48);
        clean.image().fill(QColor(0, 0, 0x40));
        work = clean;
        strip.resize(pictures::flake_strip_width, pictures::flake_strip_height);
        strip.image().fill(QColor(0xff, 0xff, 0xff));
        t.sprite_count = 2;
        for (int s = 1; s <= 2; ++s) {
            t.draw_order[s] = static_cast<std::int16_t>(s);
            t.sprite_active[s] = 1;
            t.sprite_frame[s] = 4;  // 9 x 9
        }
        t.sprite_x[1] = 10.5;
        t.sprite_y[1] = 11.5;
        t.sprite_x[2] = -5;
        t.sprite_y[2] = 44;
    }
    bool white(int x, int y) const { return (work.image().pixel(x, y) & 0xffffff) == 0xffffff; }

    Surface clean, work, strip;
    FlakeTables t;
};

TEST_F(DrawingStepsTest, DrawsAtRoundedPlacesAndClipsAtEdges) {
    FlakeBackdrop backdrop;
    backdrop.move(t, work, strip, 0);
    Surface drawn_alone = clean;
    blit_new_sprites(t, drawn_alone, strip, 0);
    EXPECT_EQ(work.image(), drawn_alone.image());
    EXPECT_FALSE(white(9, 12));
    EXPECT_TRUE(white(10, 12));
    EXPECT_TRUE(white(18, 20));
    EXPECT_FALSE(white(19, 20));
    EXPECT_FALSE(white(10, 11));
    EXPECT_TRUE(white(0, 44));
    EXPECT_TRUE(white(3, 47));
    EXPECT_FALSE(white(4, 47));
    EXPECT_FALSE(white(63, 44));  // nothing wraps to the far edge
    remember_old_places(t);
    backdrop.erase(work);
    EXPECT_EQ(work.image(), clean.image());
    EXPECT_EQ(t.sprite_old_x[1], 10.5);
    EXPECT_EQ(t.sprite_old_y[2], 44);
}

TEST_F(DrawingStepsTest, PendingRedrawDrawsNothingAndInactiveSlotsAreSkipped) {
    FlakeBackdrop backdrop;
    backdrop.move(t, work, strip, 1);
    EXPECT_EQ(work.image(), clean.image());
    EXPECT_TRUE(backdrop.changed().empty());
    t.sprite_active[2] = 0;
    t.sprite_old_x[2] = 99;
    remember_old_places(t);
    EXPECT_EQ(t.sprite_old_x[2], 99);
    backdrop.move(t, work, strip, 0);
    EXPECT_EQ(backdrop.changed(), std::vector<QRect>{QRect(10, 12, 9, 9)});
}

// Erasing puts back exactly what lay under the flakes: on a scene where every
// pixel differs, with flakes over each other and over every edge, after a
// repaint of the clean scene in between, and not at all once forgotten.
TEST(FlakeBackdropTest, ErasingLeavesTheCleanSceneWhereverTheFlakesWere) {
    Surface clean(40, 30), strip(pictures::flake_strip_width, pictures::flake_strip_height);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) clean.image().setPixel(x, y, qRgb(x * 6, y * 8, 0x10));
    for (int y = 0; y < pictures::flake_strip_height; ++y)
        for (int x = 0; x < pictures::flake_strip_width; ++x)
            strip.image().setPixel(x, y, (x + y) % 2 ? qRgb(0xc0, 0x80, 0xff) : qRgb(0, 0, 0));
    FlakeTables t;
    const double places[][2] = {{10, 10}, {14, 12}, {12, 9}, {-6, 5}, {35, -8}, {30, 25}, {-9, -9}};
    t.sprite_count = 7;
    for (int s = 1; s <= t.sprite_count; ++s) {
        t.draw_order[s] = static_cast<std::int16_t>(s);
        t.sprite_active[s] = 1;
        t.sprite_frame[s] = 9 + s % 3;  // 19 x 19, 11 x 11, 13 x 13
        t.sprite_x[s] = places[s - 1][0];
        t.sprite_y[s] = places[s - 1][1];
    }
    const auto erased_after = [&](bool repaint_between) {
        Surface screen = clean;
        FlakeBackdrop backdrop;
        backdrop.move(t, screen, strip, 0);
        EXPECT_NE(screen.image(), clean.image());
        if (repaint_between) screen = clean;
        backdrop.erase(screen);
        return screen.image();
    };
    EXPECT_EQ(erased_after(false), clean.image());
    EXPECT_EQ(erased_after(true), clean.image());

    Surface screen = clean;
    FlakeBackdrop backdrop;
    backdrop.move(t, screen, strip, 0);
    const QImage drawn = screen.image().copy();
    backdrop.forget();
    backdrop.erase(screen);
    EXPECT_EQ(screen.image(), drawn);
}

// The screen receives exactly the pixels a move can change: a flake that
// moved a little as the one box spanning its two rounded places, with no
// extra row or column; a relaunch that swaps a large frame for a small one as
// its old place at the old frame's size and its new place, nothing between.
TEST_F(DrawingStepsTest, ChangedBoxesSpanExactlyBothPlacesOrEachApart) {
    t.sprite_count = 1;
    FlakeBackdrop backdrop;
    backdrop.move(t, work, strip, 0);
    EXPECT_EQ(backdrop.changed(), std::vector<QRect>{QRect(10, 12, 9, 9)});

    t.sprite_x[1] = 10.7;  // column 11
    t.sprite_y[1] = 13.6;  // row 14
    backdrop.move(t, work, strip, 0);
    EXPECT_EQ(backdrop.changed(), std::vector<QRect>{QRect(10, 12, 10, 11)});

    t.sprite_frame[1] = 9;  // 19 x 19
    backdrop.erase(work);
    backdrop.move(t, work, strip, 0);
    t.sprite_frame[1] = 1;  // 1 x 1
    t.sprite_x[1] = 5;
    t.sprite_y[1] = -16;
    backdrop.move(t, work, strip, 0);
    EXPECT_EQ(backdrop.changed(), std::vector<QRect>{QRect(11, 14, 19, 19)});
    t.sprite_y[1] = 3;
    backdrop.move(t, work, strip, 0);
    EXPECT_EQ(backdrop.changed(), std::vector<QRect>{QRect(5, 3, 1, 1)});
    Surface expected = clean;
    blit_new_sprites(t, expected, strip, 0);
    EXPECT_EQ(work.image(), expected.image());
}

}  // namespace
}  // namespace corvala
