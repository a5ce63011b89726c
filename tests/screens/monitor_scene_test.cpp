// Each monitor shows the whole scene stretched to its own rectangle and the
// rest of the root is black, at the show's start and after every scene
// change; one monitor over the whole root is the plain stretch.
#include "saver/show/monitor_scene.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/random_source.h"
#include "saver/show/scene_show.h"

namespace corvala {
namespace {

using platform::ScreenLayout;
using platform::Surface;

// Distinct colours in every corner, so a picture stretched over two monitors
// instead of into each shows its corners in the wrong places.
QImage quartered(QRgb tint) {
    // In this 64x48 picture the red byte is 0x40 on the left half and 0xc0 on the right, and the
    // blue byte is 0x40 on the top half and 0xc0 on the bottom, OR-ed with the tint. For example,
    // pixel (40, 10) is 0xc00040 plus the tint.
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y,
                             tint | (x < 32 ? 0x400000u : 0xc00000u) | (y < 24 ? 0x40u : 0xc0u));
    return picture;
}

// The expected picture for one monitor, made with the same paint_stretched into a surface of the
// monitor's size.
QImage stretched(const QImage& picture, const QSize& size) {
    Surface surface(size.width(), size.height());
    platform::paint_stretched(surface, picture, size.width(), size.height());
    return surface.image();
}

// Every monitor holds the stretched picture; every pixel outside them is black.
void expect_on_monitors(const QImage& screen, const QImage& picture, const ScreenLayout& layout) {
    // A copy with each monitor's visible area painted black; whatever is not black afterwards lies
    // outside every monitor and was not blacked.
    QImage outside = screen;
    for (const QRect& m : layout.monitors) {
        // A monitor may reach past the root, so only its visible part is compared, against the
        // same part of its own stretched picture. PastTheRoot: the monitor at 100,60 sized 300x120
        // shows 200x60 of the root, compared with the top-left 200x60 of the 300x120 stretch.
        const QRect seen = m.intersected(screen.rect());
        EXPECT_EQ(screen.copy(seen),
                  stretched(picture, m.size()).copy(seen.translated(-m.topLeft())))
            << "monitor at " << m.x() << "," << m.y();
        for (int y = seen.top(); y <= seen.bottom(); ++y)
            for (int x = seen.left(); x <= seen.right(); ++x) outside.setPixel(x, y, 0xff000000u);
    }
    QImage black(screen.size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(outside, black) << "the root outside the monitors";
}

struct LayoutCase {
    const char* name;
    ScreenLayout layout;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class MonitorScene : public testing::TestWithParam<LayoutCase> {};

TEST_P(MonitorScene, EveryMonitorShowsTheWholeSceneAndTheRestIsBlack) {
    const ScreenLayout& layout = GetParam().layout;
    Surface screen(layout.root.width(), layout.root.height());
    // Magenta is never painted by the show, so any root pixel left unpainted fails the black
    // check.
    screen.image().fill(Qt::magenta);
    const QImage picture = quartered(0);
    paint_on_monitors(screen, picture, layout);
    expect_on_monitors(screen.image(), picture, layout);
}

// Cases: two equal halves side by side, unequal monitors with an uncovered gap, two monitors on
// the same rectangle, one monitor reaching past the root, and no monitor at all, which must leave
// the whole root black.
INSTANTIATE_TEST_SUITE_P(
    Layouts, MonitorScene,
    testing::Values(
        LayoutCase{"SideBySide",
                   {QSize(400, 120), {QRect(0, 0, 200, 120), QRect(200, 0, 200, 120)}, 0}},
        LayoutCase{"UnequalWithAGap",
                   {QSize(400, 200), {QRect(0, 0, 160, 120), QRect(240, 40, 160, 160)}, 1}},
        LayoutCase{"Mirrored",
                   {QSize(200, 120), {QRect(0, 0, 200, 120), QRect(0, 0, 200, 120)}, 0}},
        LayoutCase{"PastTheRoot", {QSize(300, 120), {QRect(100, 60, 300, 120)}, 0}},
        LayoutCase{"NoMonitor", {QSize(200, 120), {}, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MonitorScene, OneMonitorOverTheRootIsThePlainStretch) {
    Surface screen(333, 222);
    const QImage picture = quartered(0x2000);
    // A single monitor covering the root must give exactly the plain stretch of the picture.
    paint_on_monitors(screen, picture, ScreenLayout::whole(333, 222));
    EXPECT_EQ(screen.image(), stretched(picture, QSize(333, 222)));
}

TEST(MonitorScene, ASceneChangeKeepsTheMonitors) {
    std::array<QImage, scene_picture_count> scenes;
    // Each scene is tinted by its index in the green byte, so the test can tell which scene is on
    // screen.
    for (int i = 0; i < scene_picture_count; ++i) scenes[i] = quartered(static_cast<QRgb>(i) << 8);
    const ScreenLayout layout{QSize(300, 100), {QRect(0, 0, 100, 100), QRect(150, 0, 150, 100)}, 0};
    platform::SeededRandom random(5);
    SceneShow show;
    show.set_pictures(scenes, QImage());
    show.rotation().scene_period = 2;
    show.rotation().start_show(random);
    show.scroller().scroller_pause = 10;
    show.paint_first_scene(layout);
    show.init_sprites(0, random);
    const std::int32_t first = show.rotation().scene_index;
    // With a scene period of 2, three frames of moves change the scene here, which the ASSERT
    // checks before the layout is compared.
    for (int frame = 0; frame < 3; ++frame) show.move_sprites(random, [](std::int32_t) {});
    ASSERT_NE(show.rotation().scene_index, first);
    // Both the clean scene and the screen after full_repaint must show the new scene laid out on
    // the same monitors.
    expect_on_monitors(show.clean_scene().image(), scenes[show.rotation().scene_index], layout);
    show.full_repaint();
    expect_on_monitors(show.screen().image().image(), scenes[show.rotation().scene_index], layout);
}

}  // namespace
}  // namespace corvala
