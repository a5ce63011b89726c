// The real program with real input: "/C" and its single instance, its focus
// mark and Enter, the preview, the options dialog saving on its close box,
// the caption editor saving a caption added by Enter, and "/A" storing a
// scrambled password.
#include "platform/core/settings_store.h"
#include "platform/desktop/form_layout.h"
#include "platform/desktop/window_lookup.h"
#include "saver/settings/list_files.h"
#include "saver/settings/password_scrambler.h"
#include "saver/settings/product_names.h"
#include "saver/settings/settings_table.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/focus_mark.h"
#include "tests/support/program_runner.h"
#include "tests/support/x11_helpers.h"

// Xlib after Qt: its macros clash with Qt's names.
#include <X11/Xlib.h>

namespace corvala::test {
namespace {

constexpr int timeout_ms = 10000;
const std::string configuration_title_text(configuration_title);

// What a window manager sends when the user clicks the close box.
std::string stored(std::string_view key) {
    return platform::get_setting(settings_app_name, settings_section, key, "<missing>");
}

class DialogsProgram : public DialogTest {};

TEST_F(DialogsProgram, ConfigurationOpensOnceAndExitEndsIt) {
    RunningProgram first(saver_program(), {"/C"});
    ASSERT_TRUE(wait_for_window(configuration_title_text, timeout_ms));
    RunningProgram second(saver_program(), {"/c:1234"});
    ASSERT_TRUE(second.wait_for_exit(timeout_ms));
    EXPECT_EQ(second.exit_status(), 0);
    EXPECT_EQ(windows_titled(configuration_title_text).size(), 1u);
    EXPECT_TRUE(first.running());

    focus_window(configuration_title_text);
    command_output("xdotool key alt+e");
    ASSERT_TRUE(first.wait_for_exit(timeout_ms));
    EXPECT_EQ(first.exit_status(), 0);
}

// The first button shows the focus mark from the start, over the picture;
// Enter presses the button with the focus.
TEST_F(DialogsProgram, ConfigurationOpensWithTheFocusMarkAndEnterPressesTheButton) {
    RunningProgram program(saver_program(), {"/C"});
    const unsigned long window = focus_window(configuration_title_text);
    const auto part = [&](const platform::TwipsRect& twips) {
        return picture_of_window(window, platform::twips_to_pixels(twips, {}));
    };
    EXPECT_TRUE(poll_until(
        [&] {
            return shows_focus_mark(part({2610, 240, 2250, 300}));
        },
        timeout_ms));                                              // "&Tarnix Products"
    EXPECT_FALSE(shows_focus_mark(part({5070, 240, 2250, 300})));  // "&About"
    command_output("xdotool key shift+Tab Return");                // "&Exit"
    ASSERT_TRUE(program.wait_for_exit(timeout_ms));
    EXPECT_EQ(program.exit_status(), 0);
}

TEST_F(DialogsProgram, OptionsSavedWhenClosedByTheCloseBox) {
    RunningProgram program(saver_program(), {});
    focus_window(configuration_title_text);
    command_output("xdotool key alt+o");
    const unsigned long options = focus_window("Screen Saver Options");
    command_output("xdotool key Right Tab Tab Left");  // scene time 8, caption pause 8
    // The caption editor opens only after those keys were handled; nothing is
    // saved before the close.
    command_output("xdotool key alt+c");
    const unsigned long editor = focus_window("Edit Screen Saver Captions");
    EXPECT_EQ(stored("cycle_speed_value"), "<missing>");
    test::send_close_request(editor);
    ASSERT_TRUE(wait_for_no_window("Edit Screen Saver Captions", timeout_ms));
    test::send_close_request(options);
    ASSERT_TRUE(wait_for_no_window("Screen Saver Options", timeout_ms));
    EXPECT_EQ(stored("cycle_speed_value"), "8");
    EXPECT_EQ(stored("scroller_delay"), "8");
    EXPECT_EQ(stored("frame_rate"), "<missing>") << "unchanged, so not written";
    EXPECT_TRUE(program.running());
}

TEST_F(DialogsProgram, CaptionAddedByEnterIsSaved) {
    RunningProgram program(saver_program(), {"/C"});
    focus_window(configuration_title_text);
    command_output("xdotool key alt+o");
    focus_window("Screen Saver Options");
    command_output("xdotool key alt+c");
    focus_window("Edit Screen Saver Captions");
    command_output("xdotool key Tab");
    command_output("xdotool type --delay 20 'Northern lights'");
    command_output("xdotool key Return alt+e");
    ASSERT_TRUE(wait_for_no_window("Edit Screen Saver Captions", timeout_ms));
    const auto captions = read_list_file(caption_file_path(environment_));
    ASSERT_EQ(captions.size(), 3u);
    EXPECT_EQ(captions[2], "Northern lights");
}

TEST_F(DialogsProgram, PreviewRunsTheShowAndComesBack) {
    RunningProgram program(saver_program(), {"/C"});
    focus_window(configuration_title_text);
    command_output("xdotool key alt+p");
    ASSERT_TRUE(wait_for_window(std::string(scene_title), timeout_ms));
    ASSERT_TRUE(poll_until(server_saver_timer_off, timeout_ms));
    ASSERT_TRUE(
        press_key_until("x", [] { return !platform::top_level_window_titled(scene_title); }));
    EXPECT_TRUE(program.running());
    // The configuration window takes input again: a second preview runs.
    focus_window(configuration_title_text);
    command_output("xdotool key alt+p");
    ASSERT_TRUE(wait_for_window(std::string(scene_title), timeout_ms));
    ASSERT_TRUE(poll_until(server_saver_timer_off, timeout_ms));
    EXPECT_TRUE(
        press_key_until("x", [] { return !platform::top_level_window_titled(scene_title); }));
}

TEST_F(DialogsProgram, PasswordSwitchStoresTheScrambledPasswordAndEnds) {
    RunningProgram program(saver_program(), {"/A", "1234"});
    focus_window("Change  Password");
    command_output("xdotool type --delay 20 'frost!'");
    command_output("xdotool key Tab");
    command_output("xdotool type --delay 20 FROST1");
    command_output("xdotool key Tab Return");  // Enter presses the focused "OK"
    ASSERT_TRUE(program.wait_for_exit(timeout_ms));
    EXPECT_EQ(program.exit_status(), 0);
    EXPECT_EQ(stored("misc"), scrambled_form("FROST1"));
    EXPECT_NE(stored("misc"), "FROST1");
}

}  // namespace
}  // namespace corvala::test
