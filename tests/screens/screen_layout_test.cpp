// Which monitor the clock, the captions and the prompt sit on.
#include "platform/core/screen_layout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace corvala::platform {
namespace {

// ScreenLayout is built from the root size, the monitor rectangles and the index of the marked
// primary, with -1 when none is marked.
struct PrimaryCase {
    const char* name;
    ScreenLayout layout;
    QRect area;
};

void PrintTo(const PrimaryCase& c, std::ostream* os) { *os << c.name; }

class PrimaryArea : public testing::TestWithParam<PrimaryCase> {};

TEST_P(PrimaryArea, IsThePrimaryMonitorWithinTheRoot) {
    EXPECT_EQ(GetParam().layout.primary_area(), GetParam().area);
}

// A 3840x1080 root holding two 1920x1080 monitors side by side, left at x 0 and right at x 1920.
const QSize root(3840, 1080);
const QRect left(0, 0, 1920, 1080);
const QRect right(1920, 0, 1920, 1080);

// In PartlyOutsideIsCut a 1920x1080 monitor at (3000,500) is cut at x 3840 and y 1080, leaving
// 840x580; a monitor from x 4000 lies wholly outside and, like an empty list, gives the whole
// root.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PrimaryArea,
    testing::Values(PrimaryCase{"MarkedPrimary", {root, {left, right}, 1}, right},
                    PrimaryCase{"NoneMarkedTakesTheFirst", {root, {right, left}, -1}, right},
                    PrimaryCase{"NoMonitorIsTheWholeRoot", {root, {}, -1}, QRect({0, 0}, root)},
                    PrimaryCase{"PartlyOutsideIsCut",
                                {root, {QRect(3000, 500, 1920, 1080)}, 0},
                                QRect(3000, 500, 840, 580)},
                    PrimaryCase{"WhollyOutsideIsTheWholeRoot",
                                {root, {QRect(4000, 0, 800, 600)}, 0},
                                QRect({0, 0}, root)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvala::platform
