// The root window's wallpaper on a real X server, run once at each of the
// depths 16, 24 and 30 (see CMakeLists.txt): what the screen shows must be
// the bitmap file, to the precision of the screen's pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

#include "platform/core/bitmap_file.h"
#include "platform/desktop/wallpaper.h"
#include "tests/support/x11_helpers.h"

// Xlib after Qt and GoogleTest: its macros clash with both.
// clang-format off
#include "platform/desktop/x11_display.h"
#include <X11/Xutil.h>
// clang-format on

namespace corvala::platform {
namespace {

// Every red, green and blue level appears, each channel on its own.
QImage gradients(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int level = (x + y) % 256;
            const int band = (y / 8) % 4;
            picture.setPixel(x, y,
                             band == 0   ? qRgb(level, 0, 0)
                             : band == 1 ? qRgb(0, level, 0)
                             : band == 2 ? qRgb(0, 0, level)
                                         : qRgb(level, 255 - level, (level * 7) % 256));
        }
    }
    return picture;
}

// How far an 8-bit channel may move on this screen: nothing when every
// channel has 8 bits or more, half a step of the coarsest one otherwise.
int channel_tolerance() {
    const Visual* visual = DefaultVisual(x11_display(), DefaultScreen(x11_display()));
    int tolerance = 0;
    for (unsigned long mask : {visual->red_mask, visual->green_mask, visual->blue_mask}) {
        while (mask && !(mask & 1)) mask >>= 1;
        if (mask < 255) tolerance = std::max(tolerance, static_cast<int>(255 / mask / 2 + 1));
    }
    return tolerance;
}

int largest_difference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

TEST(WallpaperAtThisDepth, RootWindowShowsTheBitmapFile) {
    Display* d = x11_display();
    const int screen = DefaultScreen(d);
    QTemporaryDir dir;
    const std::string path = dir.filePath("wallpaper.bmp").toStdString();
    ASSERT_TRUE(
        write_bitmap_file(gradients(DisplayWidth(d, screen), DisplayHeight(d, screen)), path).ok());

    ASSERT_TRUE(set_root_wallpaper(path));

    const QImage file = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    const QImage shown = test::root_screenshot();
    ASSERT_EQ(shown.size(), file.size());
    EXPECT_LE(largest_difference(shown, file), channel_tolerance())
        << "at depth " << DefaultDepth(d, screen);
}

}  // namespace
}  // namespace corvala::platform
