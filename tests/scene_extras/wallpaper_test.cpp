// The wallpaper picture: the clean scene with the flakes OR-ed in where they
// stand, cut off at the edges, and the bitmap file it is written to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <cstring>
#include <filesystem>

#include "pictures/flake_frames.h"
#include "platform/core/bitmap_file.h"
#include "saver/scene/save_wallpaper.h"
#include "saver/show/scene_show.h"
#include "tests/support/temp_home.h"

namespace corvala {
namespace {

// OR-ing the two colours gives 0xff1f2f4f, which differs from both, so an OR-ed pixel is told
// apart from plain scene and from a flake merely copied over it.
constexpr QRgb scene_colour = 0xff102040;
constexpr QRgb flake_colour = 0xff0f0f0f;

// A one-colour scene and a strip whose every frame is one colour.
SceneShow plain_show(int width, int height) {
    // Every scene picture is 640x480 of scene_colour and the whole strip is flake_colour, so every
    // frame of every flake is that one colour. The first scene is painted at the given size.
    std::array<QImage, scene_picture_count> scenes;
    for (QImage& scene : scenes) {
        scene = QImage(640, 480, QImage::Format_RGB32);
        scene.fill(scene_colour);
    }
    QImage strip(pictures::flake_strip_width, pictures::flake_strip_height, QImage::Format_RGB32);
    strip.fill(flake_colour);
    SceneShow show;
    show.set_pictures(scenes, strip);
    show.paint_first_scene(width, height);
    return show;
}

// Points draw position k at a sprite slot and fills that slot's position, frame and active flag.
void place(FlakeTables& t, int k, int slot, double x, double y, int frame, int active) {
    t.draw_order[k] = static_cast<std::int16_t>(slot);
    t.sprite_x[slot] = x;
    t.sprite_y[slot] = y;
    t.sprite_frame[slot] = frame;
    t.sprite_active[slot] = active;
}

TEST(Wallpaper, FlakesAreOredIntoTheCleanSceneAndCutAtTheEdges) {
    SceneShow show = plain_show(100, 80);
    FlakeTables& t = show.flakes().tables();
    // Draw positions 1 to 3 are filled for a count of three.
    t.sprite_count = 3;
    const auto& big = pictures::frame_table[9];  // 19 x 19
    place(t, 1, 3, 10.5, 20.5, 9, 1);            // rounds to (10, 20)
    place(t, 2, 1, 50, 50, 9, 0);                // inactive
    // The 19x19 frame at x=90 covers columns 90 to 108 and at y=-16 covers rows -16 to 2. So only
    // columns 90 to 99 and rows 0 to 2 land on the 100x80 picture.
    place(t, 3, 2, 90, -16, 9, 1);               // past the top and the right edge

    const QImage picture = compose_wallpaper(show, 100, 80).image();
    ASSERT_EQ(picture.size(), QSize(100, 80));
    const QRgb ored = scene_colour | flake_colour;
    EXPECT_EQ(picture.pixel(10, 20), ored);
    // The frame's last pixel is at (28, 38); the pixel one column past it, (29, 20), is plain
    // scene.
    EXPECT_EQ(picture.pixel(10 + big.width - 1, 20 + big.height - 1), ored);
    EXPECT_EQ(picture.pixel(9, 20), scene_colour);
    EXPECT_EQ(picture.pixel(10 + big.width, 20), scene_colour);
    EXPECT_EQ(picture.pixel(55, 55), scene_colour) << "an inactive flake is not drawn";
    EXPECT_EQ(picture.pixel(99, 0), ored);
    EXPECT_EQ(picture.pixel(99, -16 + big.height - 1), ored);
    EXPECT_EQ(picture.pixel(99, -16 + big.height), scene_colour);
    EXPECT_EQ(picture.pixel(89, 0), scene_colour);

    // With no sprites the wallpaper must equal the clean scene exactly.
    t.sprite_count = 0;
    EXPECT_EQ(compose_wallpaper(show, 100, 80).image(), show.clean_scene().image())
        << "without flakes the clean scene alone";
}

TEST(Wallpaper, FileIsA24BitBottomUpBitmapBesideTheLists) {
    test::TempHome home;
    SaverEnvironment environment;
    // The folder ends in a slash, and the file name is appended to it.
    environment.windows_dir = home.data_dir() + "/";
    std::filesystem::create_directories(home.data_dir());
    EXPECT_EQ(wallpaper_file_path(environment),
              home.data_dir() + "/Corvala Screen Saver Image.bmp");

    QImage picture(33, 7, QImage::Format_RGB32);
    // Red is x*7, green is y*30 and blue is 200, so every row differs; the last row, y=6, has
    // green 180.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 33; ++x) picture.setPixel(x, y, qRgb(x * 7, y * 30, 200));
    const std::string path = wallpaper_file_path(environment);
    ASSERT_TRUE(platform::write_bitmap_file(picture, path).ok());

    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 54 bytes is the BMP file header (14) plus the info header (40).
    ASSERT_GE(bytes.size(), 54);
    auto field = [&](int offset, int size) {
        std::int32_t value = 0;
        std::memcpy(&value, bytes.constData() + offset, static_cast<std::size_t>(size));
        return value;
    };
    EXPECT_EQ(bytes.left(2), "BM");
    // Header fields: width at offset 18, height at 22, bits per pixel at 28, compression at 30,
    // and the pixel data offset at 10.
    EXPECT_EQ(field(18, 4), 33);
    EXPECT_EQ(field(22, 4), 7) << "a positive height: rows from the bottom up";
    EXPECT_EQ(field(28, 2), 24);
    EXPECT_EQ(field(30, 4), 0) << "uncompressed";
    // Rows are padded to a multiple of 4 bytes: 33*3 = 99, padded to 100.
    const int row_bytes = (33 * 3 + 3) / 4 * 4;
    EXPECT_EQ(bytes.size(), field(10, 4) + row_bytes * 7);
    const auto* bottom_left = bytes.constData() + field(10, 4);
    // In a bottom-up file the first stored row is the last image row, and each pixel is stored
    // blue, green, red, so byte 1 is that row's green, 180.
    EXPECT_EQ(static_cast<unsigned char>(bottom_left[1]), 6 * 30) << "green of the last row";
    EXPECT_EQ(QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32), picture);
}

TEST(Wallpaper, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays) {
    test::TempHome home;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // A folder that does not exist makes the write fail.
    EXPECT_FALSE(platform::write_bitmap_file(picture, home.root() + "/missing/x.bmp").ok());

    const std::string path = home.root() + "/old.bmp";
    ASSERT_TRUE(platform::write_bitmap_file(picture, path).ok());
    const std::string folder = home.root();
    // With the folder made read-only, writing the black picture must fail and the white file must
    // stay. Write permission is restored before any check, so the temp home can still be removed.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    picture.fill(Qt::black);
    const bool written = platform::write_bitmap_file(picture, path).ok();
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    // root ignores permission bits, so the checks apply only when the test runs as another user.
    if (::geteuid() != 0) {
        EXPECT_FALSE(written);
        EXPECT_EQ(QImage(QString::fromStdString(path)).pixel(0, 0), qRgb(255, 255, 255));
    }
}

}  // namespace
}  // namespace corvala
