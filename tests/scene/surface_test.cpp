// The rectangle copy: both raster operations and clipping past every edge of
// either surface.
#include "platform/core/surface.h"

#include <gtest/gtest.h>

namespace corvala::platform {
namespace {

QRgb pixel(const Surface& s, int x, int y) { return s.image().pixel(x, y) & 0xffffff; }

// Source 4 x 4 whose pixel (x, y) holds the value 0x10 * y + x + 1.
Surface numbered_source() {
    Surface s(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) s.image().setPixel(x, y, 0xff000000u | (0x10 * y + x + 1));
    return s;
}

TEST(SurfaceTest, CopyAndOr) {
    const Surface src = numbered_source();
    Surface dst(4, 4);
    bit_blt(dst, 1, 1, 2, 2, src, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(pixel(dst, 1, 1), 0x01u);
    EXPECT_EQ(pixel(dst, 2, 2), 0x12u);
    EXPECT_EQ(pixel(dst, 0, 0), 0u);
    EXPECT_EQ(pixel(dst, 3, 3), 0u);
    bit_blt(dst, 1, 1, 1, 1, src, 3, 3, RasterOp::SrcPaint);
    EXPECT_EQ(pixel(dst, 1, 1), 0x01u | 0x34u);
}

struct ClipCase {
    const char* name;
    int x, y, w, h, sx, sy;
    // Destination pixels written, each with the source pixel it must hold.
    std::vector<std::tuple<int, int, QRgb>> written;
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class SurfaceClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(SurfaceClipTest, WritesOnlyInsideBothSurfaces) {
    const ClipCase& c = GetParam();
    const Surface src = numbered_source();
    Surface dst(3, 3);
    bit_blt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, RasterOp::SrcCopy);
    int written = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (pixel(dst, x, y) != 0) ++written;
    EXPECT_EQ(written, static_cast<int>(c.written.size()));
    for (const auto& [x, y, value] : c.written) EXPECT_EQ(pixel(dst, x, y), value) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SurfaceClipTest,
    ::testing::Values(ClipCase{"PastLeftAndTopOfDestination", -1, -1, 2, 2, 0, 0, {{0, 0, 0x12}}},
                      ClipCase{"PastRightAndBottomOfDestination", 2, 2, 3, 3, 0, 0, {{2, 2, 0x01}}},
                      ClipCase{"PastLeftOfSource", 0, 0, 2, 1, -1, 0, {{1, 0, 0x01}}},
                      ClipCase{
                          "PastBottomOfSource", 0, 0, 1, 3, 0, 2, {{0, 0, 0x21}, {0, 1, 0x31}}},
                      ClipCase{"WhollyOutside", 5, 0, 2, 2, 0, 0, {}},
                      ClipCase{"EmptyAndNegativeSizes", 0, 0, -2, 2, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SurfaceTest, OverlappingCopyWithinOneSurface) {
    for (const int w : {4, 1}) {  // whole rows, and a single column
        Surface s = numbered_source();
        bit_blt(s, 0, 1, w, 3, s, 0, 0, RasterOp::SrcCopy);
        for (int y = 1; y < 4; ++y) EXPECT_EQ(pixel(s, w - 1, y), QRgb(0x10 * (y - 1) + w)) << w;
    }
}

// Areas copied together leave the destination as copying them one by one
// does: overlapping, past the edges, beginning on different rows with rows of
// none between, wide and narrow.
TEST(SurfaceTest, CopyAreasEqualsCopyingEachArea) {
    Surface src(70, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 70; ++x) src.image().setPixel(x, y, 0xff000000u | (y << 8 | x));
    const std::vector<std::vector<QRect>> cases = {
        {{0, 0, 1, 40}, {2, 0, 1, 40}, {69, 0, 1, 40}, {67, 0, 1, 40}},
        {{5, 30, 20, 20}, {-3, -2, 10, 5}, {60, 5, 20, 3}, {8, 3, 4, 4}, {10, 4, 30, 2}},
        {{0, 10, 70, 1}, {0, 12, 70, 1}, {3, 2, 2, 2}, {30, 25, 70, 1}},
        {{90, 0, 5, 5}, {10, 10, 0, 5}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Surface together(60, 35);
        together.image().fill(0xff123456u);
        Surface one_by_one = together;
        copy_areas(together, src, cases[i]);
        for (const QRect& r : cases[i]) {
            bit_blt(one_by_one, r.x(), r.y(), r.width(), r.height(), src, r.x(), r.y(),
                    RasterOp::SrcCopy);
        }
        EXPECT_EQ(together.image(), one_by_one.image()) << "case " << i;
    }
}

}  // namespace
}  // namespace corvala::platform
