// The ways out of a show that are not the show's own: the X server closing
// the program's connection (xkill of any of its windows) leaves the user's
// screen-saver timer as it was, and the windows another program unmaps come
// back at once with the show's grabs.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/desktop/window_lookup.h"
#include "saver/settings/product_names.h"
#include "tests/screens/show_fixture.h"
#include "tests/support/x11_helpers.h"

namespace corvala::test {
namespace {

const std::string prompt_title = "Screen Saver Password";

struct ShowWindow {
    const char* name;
    std::string title;
    // The show's grabs that the window holds while the prompt is open.
    bool holds_pointer;
};

void PrintTo(const ShowWindow& window, std::ostream* os) { *os << window.name; }

const ShowWindow scene{"Scene", std::string(scene_title), true};
const ShowWindow prompt{"Prompt", prompt_title, false};

class ShowWindows : public ShowFixture, public testing::WithParamInterface<ShowWindow> {
  protected:
    // A show with its prompt open, the password being "PASS1".
    std::unique_ptr<RunningProgram> start_show_with_prompt() {
        password_option_on("PASS1");
        auto show = start_show();
        EXPECT_TRUE(
            press_key_until("a", [] { return platform::top_level_window_titled(prompt_title); }));
        return show;
    }
};

TEST_P(ShowWindows, XkillEndsTheShowWithStatusOneAndTheUsersTimer) {
    auto show = start_show_with_prompt();
    command_output("xkill -id " + std::to_string(window_titled(GetParam().title)));
    ASSERT_TRUE(show->wait_for_exit(10000));
    EXPECT_EQ(show->exit_status(), 1);
    EXPECT_EQ(saver_timer(), std::make_pair(user_timeout, user_interval));
}

TEST_P(ShowWindows, AnUnmappedWindowComesBackWithTheGrabs) {
    auto show = start_show_with_prompt();
    const unsigned long window = window_titled(GetParam().title);
    command_output("xdotool windowunmap " + std::to_string(window));
    EXPECT_TRUE(poll_until(
        [&] {
            return !viewable_geometry(window).isEmpty() && keyboard_grabbed_elsewhere() &&
                   (!GetParam().holds_pointer || pointer_grabbed_elsewhere());
        },
        5000));
    // The keys reach the prompt, not whatever window lay under it.
    command_output("xdotool type --delay 20 pass1; xdotool key Return");
    EXPECT_TRUE(show->wait_for_exit(5000));
    EXPECT_EQ(show->exit_status(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, ShowWindows, testing::Values(scene, prompt),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvala::test
