// The screen saver's pictures and icons: reachable by their resource names
// from a program that only links saver_pictures, of the sizes and depth the
// windows expect, and a flake strip that is black wherever no flake lies and
// stays white when the show ORs it onto any scene.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "pictures/flake_frames.h"
#include "pictures/picture_names.h"

namespace {

using corvala::pictures::frame_table;

struct PictureCase {
    std::string path;
    int width;
    int height;
};

std::vector<PictureCase> picture_cases() {
    std::vector<PictureCase> cases;
    for (const char* path : corvala::pictures::scene_paths) cases.push_back({path, 640, 480});
    cases.push_back({corvala::pictures::flake_strip_path, 283, 20});
    cases.push_back({corvala::pictures::title_path, 500, 375});
    cases.push_back({corvala::pictures::preview_path, 150, 112});
    return cases;
}

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.path; }

class CarriedPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(CarriedPicture, IsAnEightBitPalettePictureOfItsSize) {
    QImage image(QString::fromStdString(GetParam().path));
    ASSERT_FALSE(image.isNull()) << GetParam().path;
    EXPECT_EQ(image.width(), GetParam().width);
    EXPECT_EQ(image.height(), GetParam().height);
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_EQ(image.depth(), 8);
    EXPECT_LE(image.colorCount(), 256);
}

INSTANTIATE_TEST_SUITE_P(Pictures, CarriedPicture, testing::ValuesIn(picture_cases()),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                             std::string name =
                                 info.param.path.substr(info.param.path.rfind('/') + 1);
                             return name.substr(0, name.find('.'));
                         });

TEST(Scenes, AreTenDifferentPicturesWithRichPalettes) {
    std::vector<QImage> scenes;
    for (const char* path : corvala::pictures::scene_paths) {
        scenes.emplace_back(path);
        // Smooth skies need most of the palette; a handful of colours in use
        // means the painting or the reduction went wrong.
        std::set<int> used;
        const QImage& scene = scenes.back();
        for (int y = 0; y < scene.height(); ++y) {
            for (int x = 0; x < scene.width(); ++x) used.insert(scene.pixelIndex(x, y));
        }
        EXPECT_GT(used.size(), 200u) << path;
    }
    for (size_t a = 0; a < scenes.size(); ++a) {
        for (size_t b = a + 1; b < scenes.size(); ++b) EXPECT_NE(scenes[a], scenes[b]);
    }
}

bool in_any_frame(int x, int y) {
    for (int f = 1; f <= corvala::pictures::flake_frame_count; ++f) {
        const auto& r = frame_table[f];
        if (x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height) return true;
    }
    return false;
}

TEST(FlakeStrip, FramesLieInsideTheStripWithoutOverlapping) {
    for (int f = 1; f <= corvala::pictures::flake_frame_count; ++f) {
        const auto& r = frame_table[f];
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.left + r.width, corvala::pictures::flake_strip_width) << "frame " << f;
        EXPECT_LE(r.top + r.height, corvala::pictures::flake_strip_height) << "frame " << f;
        if (f > 1) {
            EXPECT_GE(r.left, frame_table[f - 1].left + frame_table[f - 1].width);
        }
    }
}

// OR keeps a channel's set bits, so a flake pixel whose channels all lie at
// 224 or above stays within 31 levels of white on any background.
constexpr int lowest_lit = 224;

bool lit(QRgb p) { return (p & 0xffffff) != 0; }

TEST(FlakeStrip, IsBlackOutsideTheFramesAndBlackOrNearWhiteInside) {
    QImage strip(corvala::pictures::flake_strip_path);
    ASSERT_FALSE(strip.isNull());
    ASSERT_GT(strip.colorCount(), 0);
    EXPECT_EQ(strip.color(0) & 0xffffff, 0u);
    QImage rgb = strip.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            QRgb p = rgb.pixel(x, y);
            if (!in_any_frame(x, y)) {
                // The scene ORs the strip onto the picture: any bit set here
                // would show as a stain beside the flake.
                ASSERT_EQ(strip.pixelIndex(x, y), 0) << x << "," << y;
                ASSERT_EQ(p & 0xffffff, 0u) << x << "," << y;
            } else if (lit(p)) {
                EXPECT_GE(qRed(p), lowest_lit) << x << "," << y;
                EXPECT_GE(qGreen(p), lowest_lit) << x << "," << y;
                EXPECT_GE(qBlue(p), lowest_lit) << x << "," << y;
            }
        }
    }
}

// A background for the flakes: a plain colour, or the most common colour of
// the sky (the top third) of one carried scene.
struct Background {
    std::string name;
    QRgb colour;
    int scene;  // 1 to 10, or 0 for the plain colour
};

void PrintTo(const Background& b, std::ostream* out) { *out << b.name; }

QRgb dominant_sky_colour(const QImage& scene) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < scene.height() / 3; ++y) {
        for (int x = 0; x < scene.width(); ++x) ++counts[scene.pixel(x, y) & 0xffffff];
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

std::vector<Background> backgrounds() {
    std::vector<Background> cases{{"black", 0x000000, 0}};
    for (int scene = 1; scene <= 10; ++scene)
        cases.push_back({"sky_of_scene_" + std::to_string(scene), 0, scene});
    cases.push_back({"white", 0xffffff, 0});
    return cases;
}

class FlakeOver : public testing::TestWithParam<Background> {};

// Drawn as the show draws it, by OR onto the scene, every flake pixel stays
// white: no channel of a lit pixel drops below the lowest lit level, so the
// sky cannot tint the flake.
TEST_P(FlakeOver, StaysWhiteWhenOredOntoIt) {
    QRgb background = GetParam().colour;
    if (GetParam().scene != 0) {
        QImage scene(corvala::pictures::scene_paths[GetParam().scene - 1]);
        ASSERT_FALSE(scene.isNull());
        background = dominant_sky_colour(scene.convertToFormat(QImage::Format_RGB32));
    }
    QImage strip =
        QImage(corvala::pictures::flake_strip_path).convertToFormat(QImage::Format_RGB32);
    int lit_pixels = 0;
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            QRgb flake = strip.pixel(x, y);
            if (!lit(flake)) continue;
            ++lit_pixels;
            QRgb drawn = flake | background;
            ASSERT_GE(std::min({qRed(drawn), qGreen(drawn), qBlue(drawn)}), lowest_lit)
                << "flake pixel " << x << "," << y << " over " << std::hex << background;
        }
    }
    EXPECT_GT(lit_pixels, 0);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, FlakeOver, testing::ValuesIn(backgrounds()),
                         [](const testing::TestParamInfo<Background>& info) {
                             return info.param.name;
                         });

// Only the smallest frame may be a single dot: a flake of one pixel all but
// vanishes on a large screen, so every other frame has a shape of its own.
TEST(FlakeStrip, EveryFrameHoldsABrightFlakeAndOnlyTheFirstIsADot) {
    QImage rgb = QImage(corvala::pictures::flake_strip_path).convertToFormat(QImage::Format_RGB32);
    for (int f = 1; f <= corvala::pictures::flake_frame_count; ++f) {
        const auto& r = frame_table[f];
        int brightest = 0;
        int lit_pixels = 0;
        for (int y = r.top; y < r.top + r.height; ++y) {
            for (int x = r.left; x < r.left + r.width; ++x) {
                brightest = std::max(brightest, qGray(rgb.pixel(x, y)));
                lit_pixels += lit(rgb.pixel(x, y)) ? 1 : 0;
            }
        }
        EXPECT_GE(brightest, 180) << "frame " << f;
        if (f == 1) {
            EXPECT_EQ(lit_pixels, 1);
        } else {
            EXPECT_GT(lit_pixels, 1) << "frame " << f;
        }
    }
}

struct IconCase {
    std::string name;
    corvala::pictures::IconPaths paths;
};

void PrintTo(const IconCase& c, std::ostream* out) { *out << c.name; }

class CarriedIcon : public testing::TestWithParam<IconCase> {};

TEST_P(CarriedIcon, ComesInTwoSizesOfSixteenColoursWithATransparentBackground) {
    for (auto [path, size] :
         {std::pair{GetParam().paths.large, 32}, std::pair{GetParam().paths.small, 16}}) {
        QImage icon(path);
        ASSERT_FALSE(icon.isNull()) << path;
        EXPECT_EQ(icon.size(), QSize(size, size)) << path;
        EXPECT_LE(icon.colorCount(), 16) << path;
        EXPECT_GT(icon.colorCount(), 2) << path;
        QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
        int clear = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) clear += qAlpha(argb.pixel(x, y)) == 0 ? 1 : 0;
        }
        EXPECT_GT(clear, 0) << path << " has no transparent pixel";
        EXPECT_LT(clear, size * size / 2 + size * size / 4) << path << " is mostly empty";
    }
}

INSTANTIATE_TEST_SUITE_P(Icons, CarriedIcon,
                         testing::Values(IconCase{"saver", corvala::pictures::saver_icon},
                                         IconCase{"audio", corvala::pictures::audio_icon},
                                         IconCase{"captions", corvala::pictures::captions_icon},
                                         IconCase{"password", corvala::pictures::password_icon},
                                         IconCase{"ok", corvala::pictures::ok_icon},
                                         IconCase{"website", corvala::pictures::website_icon}),
                         [](const testing::TestParamInfo<IconCase>& info) {
                             return info.param.name;
                         });

TEST(SaverPictures, DoNotCarryTheCataloguesIcon) {
    EXPECT_TRUE(QImage(corvala::pictures::catalogue_icon.large).isNull());
}

}  // namespace
