// The show over the whole display: both RandR monitors of the default X
// screen, each with its own whole scene, and the second X screen black; the
// desktop shows nowhere, and input over either screen ends the show. The
// window follows RandR changes during the show, and a screen without an
// active monitor still gets a mapped window that input ends.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "saver/settings/product_names.h"
#include "tests/screens/show_fixture.h"
#include "tests/support/x11_helpers.h"

namespace corvala::test {
namespace {

constexpr QRgb magenta = 0xffff00ff;

class ShowScreens : public ShowFixture {
  protected:
    void magenta_desktop() {
        for (int screen : {0, 1}) on_screen(screen, "xsetroot -solid magenta");
    }
    static void two_monitors() {
        command_output("xrandr --setmonitor left 960/254x1080/286+0+0 screen");
        command_output("xrandr --setmonitor right 960/254x1080/286+960+0 none");
    }
    static unsigned long scene_window() { return window_titled(std::string(scene_title)); }
    static void expect_user_timer() {
        EXPECT_EQ(saver_timer(), std::make_pair(user_timeout, user_interval));
    }
};

// Pixels that differ between the two monitors' halves, as a share of one half.
double halves_differ(const QImage& screen) {
    const int half = screen.width() / 2;
    int differ = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < half; ++x) differ += screen.pixel(x, y) != screen.pixel(x + half, y);
    return static_cast<double>(differ) / (half * screen.height());
}

enum class Input { Key, MouseMovement };

void PrintTo(Input input, std::ostream* os) { *os << (input == Input::Key ? "key" : "mouse"); }

class ShowOverTwoMonitorsAndTwoScreens : public ShowScreens,
                                         public testing::WithParamInterface<Input> {};

TEST_P(ShowOverTwoMonitorsAndTwoScreens, HidesTheDesktopEverywhereAndEndsOnInputOverScreenOne) {
    two_monitors();
    magenta_desktop();
    auto show = start_show();
    EXPECT_EQ(viewable_geometry(scene_window()), QRect(0, 0, 1920, 1080));
    EXPECT_TRUE(poll_until([] { return !shows_colour(root_screenshot(0), magenta); }, 5000));
    EXPECT_TRUE(poll_until([] { return !shows_colour(root_screenshot(1), magenta); }, 5000));
    // The scene twice, each undistorted; only flakes and the clock differ.
    EXPECT_LT(halves_differ(root_screenshot(0)), 0.1);

    on_screen(1, "xdotool mousemove --screen 1 100 100");
    if (GetParam() == Input::Key) {
        EXPECT_TRUE(press_key_until("a", [&] { return !show->running(); }));
    } else {
        std::string moves;
        for (int i = 0; i < 30; ++i)
            moves += " mousemove --screen 1 " + std::to_string(100 + 10 * i) + " 300 sleep 0.03";
        EXPECT_TRUE(poll_until(
            [&] {
                command_output("xdotool" + moves);
                return !show->running();
            },
            10000));
    }
    ASSERT_TRUE(show->wait_for_exit(5000));
    EXPECT_EQ(show->exit_status(), 0);
    expect_user_timer();
}

INSTANTIATE_TEST_SUITE_P(Input, ShowOverTwoMonitorsAndTwoScreens,
                         testing::Values(Input::Key, Input::MouseMovement), [](const auto& info) {
                             return info.param == Input::Key ? "Key" : "MouseMovement";
                         });

// `xrandr --fb` below the output's mode turns the output off: the root
// shrinks and no monitor stays active, as when a laptop's lid closes.
TEST_F(ShowScreens, FollowsTheRootAndTheMonitorsDuringTheShow) {
    auto show = start_show();
    const unsigned long window = scene_window();
    command_output("xrandr --fb 1280x720 2>/dev/null");
    EXPECT_TRUE(
        poll_until([&] { return viewable_geometry(window) == QRect(0, 0, 1280, 720); }, 5000));
    command_output("xrandr --fb 1920x1080");
    EXPECT_TRUE(
        poll_until([&] { return viewable_geometry(window) == QRect(0, 0, 1920, 1080); }, 5000));
    magenta_desktop();
    command_output("xrandr --output screen --mode 1920x1080");
    // The monitor back shows the scene: no longer black where it was.
    EXPECT_TRUE(poll_until([] { return root_screenshot(0).pixel(960, 540) != 0xff000000u; }, 5000));
    EXPECT_FALSE(shows_colour(root_screenshot(0), magenta));

    EXPECT_TRUE(press_key_until("a", [&] { return !show->running(); }));
    EXPECT_EQ(show->exit_status(), 0);
    expect_user_timer();
}

TEST_F(ShowScreens, WithoutAnActiveMonitorCoversTheRootAndEndsOnAKey) {
    command_output("xrandr --fb 1280x720 2>/dev/null; xrandr --fb 1920x1080");
    ASSERT_EQ(command_output("xrandr --listactivemonitors"), "Monitors: 0\n");
    auto show = start_show();
    EXPECT_TRUE(poll_until(
        [] {
            return viewable_geometry(scene_window()) == QRect(0, 0, 1920, 1080) &&
                   keyboard_grabbed_elsewhere() && pointer_grabbed_elsewhere();
        },
        5000));
    EXPECT_TRUE(press_key_until("a", [&] { return !show->running(); }));
    EXPECT_EQ(show->exit_status(), 0);
    expect_user_timer();
}

}  // namespace
}  // namespace corvala::test
