// The visible surface on a real X server: after every frame of a seeded show
// the window holds exactly the presenter's image, whose rectangle-by-
// rectangle equality with a literal reference the logic tests establish.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <QWindow>
#include <set>

#include "platform/core/clock.h"
#include "platform/core/random_source.h"
#include "saver/scene/scene_view.h"
#include "saver/show/scene_show.h"
#include "tests/support/program_runner.h"

// Xlib after Qt and GoogleTest: its macros clash with both.
// clang-format off
#include "platform/desktop/x11_display.h"
#include <X11/Xutil.h>
// clang-format on

namespace corvala {
namespace {

constexpr int width = 640;
constexpr int height = 480;

QImage window_pixels(unsigned long window) {
    Display* d = platform::x11_display();
    XSync(d, False);
    XImage* image = XGetImage(d, window, 0, 0, width, height, AllPlanes, ZPixmap);
    const QImage copy = QImage(reinterpret_cast<const uchar*>(image->data), image->width,
                               image->height, image->bytes_per_line, QImage::Format_RGB32)
                            .copy();
    XDestroyImage(image);
    return copy;
}

QImage rgb(const QImage& image) {
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) row[x] |= 0xff000000u;
    }
    return out;
}

std::array<QImage, scene_picture_count> striped_scenes() {
    std::array<QImage, scene_picture_count> scenes;
    for (int i = 0; i < scene_picture_count; ++i) {
        scenes[i] = QImage(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                scenes[i].setPixel(x, y, qRgb((x * 4 + i * 20) % 128, (y * 5) % 128, i * 12));
    }
    return scenes;
}

TEST(SceneViewWindow, WindowHoldsThePresentersImageAfterEveryFrame) {
    QImage strip(283, 20, QImage::Format_RGB32);
    strip.fill(qRgb(200, 200, 200));
    SceneShow show;
    show.set_pictures(striped_scenes(), strip);
    platform::SeededRandom random(13);
    show.rotation().scene_period = 25;
    show.rotation().start_show(random);
    show.scroller().scroller_pause = 450;

    QWidget top;
    top.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    top.setGeometry(0, 0, width, height);
    SceneView view(show.screen(), &top);
    view.setGeometry(0, 0, width, height);
    top.show();
    ASSERT_TRUE(test::pump_until([&] { return top.windowHandle()->isExposed(); }, 10000));
    view.share_image(width, height, &show.clean_scene());
    show.paint_first_scene(width, height);
    show.init_sprites(25, random);
    show.flakes().wind() = {3, 4, 80};

    int puts = 0;
    const auto pause = [&](std::int32_t) {
        puts += show.screen().has_changes();
        view.present();
    };
    std::set<int> effects;
    for (int frame = 1; frame <= 120; ++frame) {
        show.remember_old_places();
        show.move_sprites(random, pause);
        view.wait_until_received();
        show.blit_new_sprites(frame == 1 ? 1 : 0);
        show.blit_flicker_free();
        if (frame % 40 == 0) show.full_repaint();
        puts += show.screen().has_changes();
        view.present();
        platform::pump_events();
        ASSERT_EQ(window_pixels(view.winId()), rgb(show.screen().image().image()))
            << "frame " << frame;
        effects.insert(show.rotation().transition_effect);
    }
    EXPECT_EQ(effects, (std::set<int>{0, 1, 2, 3}));
    // The server's word that it has read a put is taken, never left to pile
    // up in the connection's queue, also when a round trip of another user
    // of the connection (here, reading the window) queued it.
    EXPECT_GT(puts, 64);
    view.wait_until_received();
    XSync(platform::x11_display(), False);
    EXPECT_LT(XPending(platform::x11_display()), 64);
}

}  // namespace
}  // namespace corvala
