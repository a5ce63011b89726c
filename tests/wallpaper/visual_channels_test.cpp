// Pixel values of the three true-colour layouts X servers use, pinned by
// hand: a mistake in a shift or a scale shows as a wrong hex value.
#include "platform/core/visual_channels.h"

#include <gtest/gtest.h>

namespace corvala::platform {
namespace {

// One visual's channel masks, plus a colour and the exact pixel value that colour must encode to.
struct LayoutCase {
    const char* name;
    unsigned long red_mask, green_mask, blue_mask;
    QRgb colour;
    unsigned long pixel;
};

// Lets GoogleTest show the case name in failure messages instead of the struct's raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class VisualLayout : public testing::TestWithParam<LayoutCase> {};

// Checks both directions. The chosen colours survive each layout exactly, so decoding the pixel
// must give back the very same colour.
TEST_P(VisualLayout, EncodesAndDecodesBack) {
    const LayoutCase& c = GetParam();
    const VisualChannels channels(c.red_mask, c.green_mask, c.blue_mask);
    EXPECT_EQ(channels.pixel(c.colour), c.pixel);
    EXPECT_EQ(channels.colour(c.pixel), c.colour);
}

// The last argument names each instance after its case, as in
// Depths/VisualLayout.EncodesAndDecodesBack/depth24_bgr.
INSTANTIATE_TEST_SUITE_P(
    Depths, VisualLayout,
    testing::Values(
        LayoutCase{"depth16_red", 0xf800, 0x7e0, 0x1f, qRgb(255, 0, 0), 0xf800},
        LayoutCase{"depth16_green", 0xf800, 0x7e0, 0x1f, qRgb(0, 255, 0), 0x07e0},
        LayoutCase{"depth16_blue", 0xf800, 0x7e0, 0x1f, qRgb(0, 0, 255), 0x001f},
        LayoutCase{"depth24", 0xff0000, 0xff00, 0xff, qRgb(0x12, 0x34, 0x56), 0x123456},
        LayoutCase{"depth24_bgr", 0xff, 0xff00, 0xff0000, qRgb(0x12, 0x34, 0x56), 0x563412},
        LayoutCase{"depth30_white", 0x3ff00000, 0xffc00, 0x3ff, qRgb(255, 255, 255), 0x3fffffff},
        // 0x80 of 255 is 514 of 1023.
        LayoutCase{"depth30_grey", 0x3ff00000, 0xffc00, 0x3ff, qRgb(0x80, 0x80, 0x80),
                   (514ul << 20) | (514ul << 10) | 514ul}),
    [](const auto& info) { return std::string(info.param.name); });

// Ten bits hold all 256 levels, so that round trip must be exact. At 5-6-5, red keeps 32 levels,
// about 8.2 apart, and green keeps 64, about 4 apart. So red may move by up to 4 and green by up
// to 2. Blue is not checked here.
TEST(VisualChannels, EveryLevelSurvivesTenBitsAndStaysWithinHalfAStepAtFive) {
    const VisualChannels ten(0x3ff00000, 0xffc00, 0x3ff);
    const VisualChannels five_six_five(0xf800, 0x7e0, 0x1f);
    for (int level = 0; level < 256; ++level) {
        const QRgb grey = qRgb(level, level, level);
        EXPECT_EQ(ten.colour(ten.pixel(grey)), grey);
        const QRgb coarse = five_six_five.colour(five_six_five.pixel(grey));
        EXPECT_LE(std::abs(qRed(coarse) - level), 4) << level;
        EXPECT_LE(std::abs(qGreen(coarse) - level), 2) << level;
    }
}

}  // namespace
}  // namespace corvala::platform
