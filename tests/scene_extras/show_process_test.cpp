// A full-screen show as a real process, driven by real input: with the
// system password option on, input opens the prompt over the falling flakes;
// a wrong password keeps the show, the right one ends it; Cancel and the time
// limit close the prompt and the show goes on. With the option off input ends
// the show at once, and with "save_as_wallpaper" on the last picture becomes
// the root window's background.
#include <gtest/gtest.h>

#include <QImage>
#include <csignal>
#include <string>

#include "platform/core/registry.h"
#include "platform/core/settings_store.h"
#include "platform/desktop/window_lookup.h"
#include "saver/settings/password_scrambler.h"
#include "saver/settings/product_names.h"
#include "saver/settings/settings_table.h"
#include "tests/support/program_runner.h"
#include "tests/support/temp_home.h"
#include "tests/support/x11_helpers.h"

// Xlib after Qt and GoogleTest: its macros clash with both.
// clang-format off
#include "platform/desktop/x11_display.h"
#include <X11/Xutil.h>
// clang-format on

namespace corvala {
namespace {

const std::string prompt_title = "Screen Saver Password";

void xdotool(const std::string& arguments) { test::command_output("xdotool " + arguments); }

// Clicks a point of the prompt's client area, in pixels.
void click_in_prompt(int x, int y) {
    const std::string geometry = test::command_output("xdotool search --name '^" + prompt_title +
                                                      "$' getwindowgeometry --shell");
    auto value = [&](const std::string& name) {
        const auto at = geometry.find(name + "=");
        return std::stoi(geometry.substr(at + name.size() + 1));
    };
    xdotool("mousemove " + std::to_string(value("X") + x) + " " + std::to_string(value("Y") + y) +
            " click 1");
}

class ShowProcess : public testing::Test {
  protected:
    void SetUp() override {
        home_.install_at(home_.root() + "/install/");
        setting("audio_on", "0");
    }
    void setting(const char* key, const std::string& value) {
        ASSERT_TRUE(platform::save_setting(settings_app_name, settings_section, key, value).ok());
    }
    void password_option(bool on, const std::string& password = "") {
        ASSERT_TRUE(platform::set_registry_value(platform::Hive::CurrentUser,
                                                 "Control Panel\\Desktop", "ScreenSaveUsePassword",
                                                 platform::RegValue::string(on ? "1" : "0"))
                        .ok());
        setting("misc", scrambled_form(password));
    }
    std::unique_ptr<test::RunningProgram> start_show() {
        auto show = std::make_unique<test::RunningProgram>(test::saver_program(),
                                                           std::vector<std::string>{"/S"});
        EXPECT_TRUE(test::wait_for_window(std::string(scene_title), 10000));
        EXPECT_TRUE(test::poll_until(test::server_saver_timer_off, 10000));
        return show;
    }
    // A show with the option on and "PASS1" set, its prompt opened by a key.
    std::unique_ptr<test::RunningProgram> start_show_and_open_prompt() {
        password_option(true, "PASS1");
        auto show = start_show();
        EXPECT_TRUE(test::press_key_until(
            "a", [] { return platform::top_level_window_titled(prompt_title); }));
        return show;
    }
    static void type_and_enter(const std::string& text) {
        xdotool("type --delay 20 " + text);
        xdotool("key Return");
    }

    test::TempHome home_;
};

TEST_F(ShowProcess, PromptOverTheFlakesWrongThenRightPassword) {
    password_option(true, "PASS1");
    auto show = start_show();
    ASSERT_TRUE(
        test::press_key_until("a", [] { return platform::top_level_window_titled(prompt_title); }));
    const QImage before = test::root_screenshot();
    EXPECT_TRUE(test::poll_until([&] { return test::root_screenshot() != before; }, 5000))
        << "the flakes keep falling behind the prompt";

    xdotool("type --delay 20 wrong");
    xdotool("key Return");
    ASSERT_TRUE(test::wait_for_window("Passwords", 5000));
    xdotool("key Return");
    EXPECT_TRUE(test::wait_for_no_window("Passwords", 5000));
    EXPECT_TRUE(show->running());

    xdotool("type --delay 20 pass1");
    xdotool("key Return");
    EXPECT_TRUE(show->wait_for_exit(5000));
}

TEST_F(ShowProcess, AClickOnTheSceneLeavesTheKeyboardWithThePrompt) {
    auto show = start_show_and_open_prompt();
    xdotool("mousemove 40 40 click 1");
    type_and_enter("pass1");
    EXPECT_TRUE(show->wait_for_exit(5000));
}

TEST_F(ShowProcess, TerminationSignalEndsTheShowWhileTheWrongPasswordMessageIsUp) {
    auto show = start_show_and_open_prompt();
    type_and_enter("wrong");
    ASSERT_TRUE(test::wait_for_window("Passwords", 5000));
    show->signal(SIGTERM);
    EXPECT_TRUE(show->wait_for_exit(1000)) << "nobody dismisses the message";
    EXPECT_EQ(show->exit_status(), 0);
}

TEST_F(ShowProcess, MouseMovesOpenThePromptCancelAndTimeLimitKeepTheShow) {
    password_option(true, "PASS1");
    auto show = start_show();
    std::string moves;
    // The pause keeps the moves apart: moves that come together reach the
    // show merged into one.
    for (int i = 0; i < 30; ++i)
        moves += " mousemove " + std::to_string(200 + 10 * i) + " 300 sleep 0.03";
    // The activity count returns to 0 every 80 frames; a burst split by that
    // moment is moved again.
    bool opened = false;
    for (int burst = 0; burst < 3 && !opened; ++burst) {
        xdotool(moves);
        opened = test::wait_for_window(prompt_title, 2000);
    }
    ASSERT_TRUE(opened);
    click_in_prompt(216, 53);  // Cancel
    EXPECT_TRUE(test::wait_for_no_window(prompt_title, 5000));
    // Guards against Cancel ending the show: a later key opens the prompt
    // again, so the show outlived the Cancel, however late it was handled.
    ASSERT_TRUE(
        test::press_key_until("b", [] { return platform::top_level_window_titled(prompt_title); }));
    EXPECT_TRUE(show->running());

    EXPECT_TRUE(test::wait_for_no_window(prompt_title, 25000)) << "closed by the 20-second limit";
    // Guards against the time limit ending the show, as above.
    EXPECT_TRUE(
        test::press_key_until("c", [] { return platform::top_level_window_titled(prompt_title); }));
    EXPECT_TRUE(show->running());
}

TEST_F(ShowProcess, OptionOffInputEndsTheShowAndLeavesTheWallpaper) {
    password_option(false, "PASS1");
    setting("save_as_wallpaper", "1");
    auto show = start_show();
    ASSERT_TRUE(test::press_key_until("a", [&] { return !show->running(); }));
    EXPECT_FALSE(test::wait_for_window(prompt_title, 200));

    const QImage file(QString::fromStdString(home_.data_dir() + "/Corvala Screen Saver Image.bmp"));
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(file.size(), QSize(1920, 1080));
    EXPECT_EQ(file.depth() == 24 || file.format() == QImage::Format_RGB32, true);
    const QImage expected = file.convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(test::poll_until([&] { return test::root_screenshot() == expected; }, 5000))
        << "the root window shows the bitmap";
}

}  // namespace
}  // namespace corvala
