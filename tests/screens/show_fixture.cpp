/*
 * Runs the show as a real process for the screen tests and reads back what the X server holds. The
 * fixture's constructor prepares a temporary home with an install folder, turns the audio_on
 * setting off and sets the server's screen-saver timer to user_timeout and user_interval, so a
 * test can later check that the show left that timer as it found it. Tests that want a prompt call
 * password_option_on before start_show, and start_show returns the running program for the test to
 * drive and wait on. The free functions query the server through shell tools (xset, xdotool) or
 * through Xlib directly, and report failures as sentinel values (0, an empty rectangle, -1) rather
 * than by throwing.
 */
#include "tests/screens/show_fixture.h"

#include <cstdlib>
#include <sstream>

#include "platform/core/registry.h"
#include "platform/core/settings_store.h"
#include "saver/settings/password_scrambler.h"
#include "saver/settings/product_names.h"
#include "saver/settings/settings_table.h"
#include "tests/support/x11_helpers.h"

// Xlib after Qt and GoogleTest: its macros clash with both.
// clang-format off
#include "platform/desktop/x11_display.h"
// clang-format on

namespace corvala::test {

// The `xset s 600 300` step here is what later `saver_timer()` checks compare against once a show
// has ended.
ShowFixture::ShowFixture() {
    home_.install_at(home_.root() + "/install/");
    EXPECT_TRUE(platform::save_setting(settings_app_name, settings_section, "audio_on", "0").ok());
    command_output("xset s " + std::to_string(user_timeout) + " " + std::to_string(user_interval));
}

// Both writes must succeed: the registry flag ScreenSaveUsePassword as the string "1", and the
// password saved under "misc" in its scrambled form rather than as typed.
void ShowFixture::password_option_on(const std::string& password) {
    ASSERT_TRUE(platform::set_registry_value(platform::Hive::CurrentUser, "Control Panel\\Desktop",
                                             "ScreenSaveUsePassword",
                                             platform::RegValue::string("1"))
                    .ok());
    ASSERT_TRUE(platform::save_setting(settings_app_name, settings_section, "misc",
                                       scrambled_form(password))
                    .ok());
}

// Returns once the scene window exists and server_saver_timer_off holds; these are EXPECTs, so the
// program is returned even when either wait times out, and the test can still end it.
std::unique_ptr<RunningProgram> ShowFixture::start_show() {
    auto show = std::make_unique<RunningProgram>(saver_program(), std::vector<std::string>{"/S"});
    EXPECT_TRUE(wait_for_window(std::string(scene_title), 10000));
    EXPECT_TRUE(poll_until(server_saver_timer_off, 10000));
    return show;
}

std::string display_of_screen(int screen) {
    const std::string display = std::getenv("DISPLAY");
    // The dot is looked for only after the last colon, so dots in a host name are skipped: ":0"
    // gives ":0.1" for screen 1, and "host.lan:0.0" gives "host.lan:0.1".
    const std::size_t dot = display.find('.', display.rfind(':'));
    return display.substr(0, dot) + "." + std::to_string(screen);
}

std::string on_screen(int screen, const std::string& command) {
    return command_output("DISPLAY=" + display_of_screen(screen) + " " + command);
}

unsigned long window_titled(const std::string& title) {
    // The title is anchored with ^ and $ so xdotool matches it whole; of several ids printed the
    // last one is kept, and the loop leaves 0 when none is printed.
    std::istringstream ids(command_output("xdotool search --name '^" + title + "$'"));
    unsigned long id = 0, last = 0;
    while (ids >> id) last = id;
    return last;
}

QRect viewable_geometry(unsigned long window) {
    Display* d = platform::x11_display();
    XWindowAttributes attributes{};
    const bool found = XGetWindowAttributes(d, window, &attributes) != 0;
    // A reported X error, a failed lookup or any map state other than IsViewable all give an empty
    // QRect, which callers poll on.
    if (platform::x11_sync_had_error(d) || !found || attributes.map_state != IsViewable) return {};
    return QRect(attributes.x, attributes.y, attributes.width, attributes.height);
}

std::pair<int, int> saver_timer() {
    const std::string query = command_output("xset q");
    const auto number_after = [&](const std::string& label) {
        const auto at = query.find(label);
        // atoi reads the number after the label, skipping leading blanks; a missing label gives
        // -1, which never equals the user's 600 or 300.
        return at == std::string::npos ? -1 : std::atoi(query.c_str() + at + label.size());
    };
    return {number_after("timeout:"), number_after("cycle:")};
}

bool shows_colour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] & 0xffffff) == (colour & 0xffffff)) return true;
    }
    return false;
}

}  // namespace corvala::test
