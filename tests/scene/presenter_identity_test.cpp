// A seeded show run through the presenter must leave the screen exactly as a
// literal reference leaves it: every flake's rectangle copied one by one, the
// full repaint when one is pending, the transitions copied piece by piece.
// The screen here receives only the presenter's merged rectangles.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "pictures/flake_frames.h"
#include "platform/core/random_source.h"
#include "saver/show/flake_drawing.h"
#include "saver/show/scene_show.h"
#include "saver/show/transition_effects.h"

namespace corvala {
namespace {

using platform::RasterOp;
using platform::Surface;

std::array<QImage, scene_picture_count> noisy_scenes() {
    std::array<QImage, scene_picture_count> scenes;
    platform::SeededRandom random(21);
    for (auto& scene : scenes) {
        scene = QImage(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                scene.setPixel(x, y, 0xff000000u | static_cast<QRgb>(random.uniform() * 0x7f7f7f));
    }
    return scenes;
}

QImage checkered_strip() {
    QImage strip(283, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 283; ++x) strip.setPixel(x, y, (x + y) % 3 ? 0xffc0c0c0 : 0xff000000);
    return strip;
}

// What a screen shows, as a number, to compare the screen after every step.
std::size_t fingerprint(const Surface& screen) {
    const QImage& image = screen.image();
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(image.constBits()),
                         static_cast<std::size_t>(image.sizeInBytes())));
}

// The reference: its own buffers, the same motion from the same seed, and
// every copy to the screen done as the drawing steps name it.
struct Reference {
    Surface clean, work, screen, strip;
    FlakeField flakes;
    SceneRotation rotation;
    std::array<QImage, scene_picture_count> scenes;
    int w, h;
    std::vector<std::size_t> after_steps;
    bool every_step;

    void frame(platform::RandomSource& random, std::int32_t scroller_countdown,
               std::int32_t redraw) {
        erase_from_clean();
        remember_old_places(flakes.tables());
        flakes.move_sprites(w, h, random);
        random.reseed();
        if (rotation.advance(ScrollerState::Waiting, scroller_countdown)) {
            platform::paint_stretched(clean, scenes[rotation.scene_index], w, h);
            TransitionSteps steps;
            steps.copy = [&](int x, int y, int cw, int ch) {
                platform::bit_blt(screen, x, y, cw, ch, clean, x, y, RasterOp::SrcCopy);
            };
            steps.pause = [&](std::int32_t) {
                if (every_step) after_steps.push_back(fingerprint(screen));
            };
            run_transition(rotation.transition_effect, w, h, random, steps);
            platform::bit_blt(work, 0, 0, w, h, screen, 0, 0, RasterOp::SrcCopy);
            platform::bit_blt(clean, 0, 0, w, h, screen, 0, 0, RasterOp::SrcCopy);
        }
        blit_new_sprites(flakes.tables(), work, strip, redraw);
        present_one_rectangle_per_flake();
    }

    // Each flake's place and frame as drawn, copied back from the clean scene.
    void erase_from_clean() {
        for_each_drawn_flake(
            flakes.tables(), [&](std::int32_t x, std::int32_t y, const pictures::FlakeFrame& f) {
                platform::bit_blt(work, x, y, f.width, f.height, clean, x, y, RasterOp::SrcCopy);
            });
    }

    // Each flake's one rectangle spanning its old and new place, widened to
    // the old frame where a relaunch changed the frame, however tall.
    void present_one_rectangle_per_flake() {
        const FlakeTables& t = flakes.tables();
        for (std::int32_t k = 1; k <= t.sprite_count; ++k) {
            const std::int32_t s = t.draw_order[k];
            if (t.sprite_active[s] == 0) continue;
            const auto& f = pictures::frame_table[t.sprite_frame[s]];
            const PixelRect d = dirty_rect(t.sprite_old_x[s], t.sprite_old_y[s], t.sprite_x[s],
                                           t.sprite_y[s], f.width, f.height);
            QRect r(d.left, d.top, d.width, d.height);
            if (t.sprite_old_frame[s] != t.sprite_frame[s]) {
                const auto& o = pictures::frame_table[t.sprite_old_frame[s]];
                r |= QRect(pixel_of(t.sprite_old_x[s]), pixel_of(t.sprite_old_y[s]), o.width,
                           o.height);
            }
            platform::bit_blt(screen, r.x(), r.y(), r.width(), r.height(), work, r.x(), r.y(),
                              RasterOp::SrcCopy);
        }
    }
};

void receive(Surface& server, ScreenPresenter& presenter) {
    for (const QRect& r : presenter.take_changes()) {
        platform::bit_blt(server, r.x(), r.y(), r.width(), r.height(), presenter.image(), r.x(),
                          r.y(), RasterOp::SrcCopy);
    }
}

// every_step: the screen is also compared after each transition step, which
// costs a whole-screen comparison per step.
struct IdentityCase {
    int w;
    int h;
    bool every_step;
};

void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class PresenterIdentityTest : public ::testing::TestWithParam<IdentityCase> {};

TEST_P(PresenterIdentityTest, ScreenMatchesTheLiteralReferenceAfterEveryFrame) {
    const int w = GetParam().w;
    const int h = GetParam().h;
    const bool every_step = GetParam().every_step;
    const auto scenes = noisy_scenes();
    const QImage strip = checkered_strip();

    platform::SeededRandom show_random(77), reference_random(77);
    SceneShow show;
    show.set_pictures(scenes, strip);
    show.rotation().scene_period = 40;
    show.rotation().start_show(show_random);
    show.scroller().scroller_pause = 450;
    show.paint_first_scene(w, h);
    show.init_sprites(25, show_random);
    show.flakes().wind() = {2.5, 4, 80};  // flakes leave by the sides too

    Reference ref{{}, {}, {}, show.flake_strip(), {}, {}, scenes, w, h, {}, every_step};
    ref.rotation.scene_period = 40;
    ref.rotation.start_show(reference_random);
    ref.screen.resize(w, h);
    platform::paint_stretched(ref.screen, scenes[ref.rotation.scene_index], w, h);
    ref.work = ref.screen;
    ref.clean = ref.screen;
    ref.flakes.init_sprites(25, w, h, reference_random);
    ref.flakes.wind() = {2.5, 4, 80};

    Surface server(w, h);
    receive(server, show.screen());
    ASSERT_EQ(server.image(), ref.screen.image());

    // Compared step by step, the screen receives each step's changes;
    // otherwise it receives them every few steps, as the window sends a
    // batch of steps, and the batch's copies are performed together.
    std::vector<std::size_t> after_steps;
    int pauses = 0;
    const auto pause = [&](std::int32_t) {
        if (every_step) {
            receive(server, show.screen());
            after_steps.push_back(fingerprint(server));
        } else if (++pauses % 4 == 0) {
            receive(server, show.screen());
        }
    };
    int redraws_after_draw = 0;
    std::size_t steps_seen = 0;
    for (int frame = 1; frame <= 300; ++frame) {
        // Redraw pending at the show start, and set during some frames' pump.
        const std::int32_t redraw = frame == 1 || frame % 97 == 0 ? 1 : 0;
        show.remember_old_places();
        show.move_sprites(show_random, pause);
        show.blit_new_sprites(redraw);
        show.blit_flicker_free();
        ref.frame(reference_random, show.scroller().scroller_countdown, redraw);
        ASSERT_EQ(after_steps, ref.after_steps) << "frame " << frame;
        steps_seen += after_steps.size();
        after_steps.clear();
        ref.after_steps.clear();
        const bool late_redraw = frame % 61 == 0;
        if (redraw || late_redraw) {
            show.full_repaint();
            platform::bit_blt(ref.screen, 0, 0, w, h, ref.clean, 0, 0, RasterOp::SrcCopy);
            redraws_after_draw += late_redraw;
        }
        receive(server, show.screen());
        ASSERT_EQ(server.image(), ref.screen.image()) << "frame " << frame;
        // Every change to the visible surface was sent: no erased flake stays
        // on the screen, relaunches with a smaller frame included.
        ASSERT_EQ(server.image(), show.screen().image().image()) << "frame " << frame;
    }
    EXPECT_GT(redraws_after_draw, 0);
    EXPECT_GE(show.rotation().transition_effect, 1);
    EXPECT_EQ(steps_seen > 0, every_step);
}

// An odd screen, and one large enough for many flakes per band.
INSTANTIATE_TEST_SUITE_P(Sizes, PresenterIdentityTest,
                         ::testing::Values(IdentityCase{333, 199, true},
                                           IdentityCase{1280, 720, false}));

TEST(ScreenPresenterTest, MergesIntoDisjointRectanglesCoveringEveryChange) {
    ScreenPresenter presenter;
    presenter.resize(1920, 1080);
    platform::SeededRandom random(4);
    std::vector<QRect> changed;
    for (int i = 0; i < 500; ++i) {
        const int x = static_cast<int>(random.uniform() * 1940) - 10;
        const int y = static_cast<int>(random.uniform() * 1100) - 10;
        changed.emplace_back(x, y, 20, 22);
        presenter.mark_changed(changed.back());
    }
    const std::vector<QRect> merged = presenter.take_changes();
    EXPECT_LT(merged.size(), changed.size());
    std::vector<bool> covered(1920 * 1080, false);
    for (std::size_t i = 0; i < merged.size(); ++i) {
        ASSERT_TRUE(QRect(0, 0, 1920, 1080).contains(merged[i]));
        for (std::size_t j = i + 1; j < merged.size(); ++j) {
            EXPECT_FALSE(merged[i].intersects(merged[j])) << i << " " << j;
        }
        for (int y = merged[i].top(); y <= merged[i].bottom(); ++y)
            for (int x = merged[i].left(); x <= merged[i].right(); ++x)
                covered[y * 1920 + x] = true;
    }
    for (const QRect& r : changed) {
        const QRect inside = r & QRect(0, 0, 1920, 1080);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                ASSERT_TRUE(covered[y * 1920 + x]) << x << "," << y;
    }
    EXPECT_FALSE(presenter.has_changes());
}

// Two changed areas go as one rectangle when that is cheaper for the window
// system than two, and as two when the one would cover much unchanged.
struct JoinCase {
    const char* name;
    QRect first;
    QRect second;
    std::size_t rectangles;
};

void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.name; }

class ScreenPresenterJoinTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(ScreenPresenterJoinTest, JoinsWhereOneRectangleCostsLess) {
    const JoinCase& c = GetParam();
    ScreenPresenter presenter;
    presenter.resize(3840, 2160);
    presenter.mark_changed(c.first);
    presenter.mark_changed(c.second);
    const std::vector<QRect> merged = presenter.take_changes();
    EXPECT_EQ(merged.size(), c.rectangles);
    if (c.rectangles == 1) {
        EXPECT_EQ(merged[0], c.first | c.second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ScreenPresenterJoinTest,
    ::testing::Values(
        JoinCase{"overlapping", {100, 100, 19, 19}, {110, 110, 19, 19}, 1},
        JoinCase{"flakes_side_by_side", {100, 100, 14, 14}, {124, 102, 14, 14}, 1},
        JoinCase{"flakes_far_apart", {100, 100, 14, 14}, {400, 100, 14, 14}, 2},
        JoinCase{"flakes_one_above_the_other", {100, 100, 14, 14}, {100, 400, 14, 14}, 2},
        JoinCase{"columns_of_a_sweep", {100, 0, 1, 2160}, {102, 0, 1, 2160}, 1},
        JoinCase{"columns_from_both_edges", {100, 0, 1, 2160}, {3739, 0, 1, 2160}, 2}));

// A box that grows by a join may then be worth joining with boxes kept
// before, near or far, the whole screen included.
TEST(ScreenPresenterTest, JoinsAgainAsABoxGrows) {
    const std::vector<std::vector<QRect>> cases = {
        {{100, 100, 14, 14}, {400, 100, 14, 14}, {110, 100, 300, 14}},
        {{100, 100, 14, 14}, {300, 100, 14, 14}, {120, 100, 170, 14}},
        {{3000, 2000, 14, 14}, {10, 10, 14, 14}, {0, 0, 3840, 2160}, {500, 500, 14, 14}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::vector<QRect>& changed = cases[i];
        ScreenPresenter presenter;
        presenter.resize(3840, 2160);
        QRect all;
        for (const QRect& r : changed) {
            presenter.mark_changed(r);
            all |= r;
        }
        EXPECT_EQ(presenter.take_changes(), std::vector<QRect>{all}) << "case " << i;
    }
}

}  // namespace
}  // namespace corvala
