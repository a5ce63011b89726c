// A show as a real process on the test's X server, which has two X screens:
// the user's home, the user's `xset s` values, and what the tests read back
// of the windows and screens.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <memory>
#include <string>

#include "tests/support/program_runner.h"
#include "tests/support/temp_home.h"

namespace corvala::test {

// The user's own screen-saver timer, as `xset s 600 300` sets it.
inline constexpr int user_timeout = 600;
inline constexpr int user_interval = 300;

class ShowFixture : public testing::Test {
  protected:
    ShowFixture();

    // The system password option on, with this password set.
    void password_option_on(const std::string& password);
    // Runs "/S" and waits until the show has set itself up.
    std::unique_ptr<RunningProgram> start_show();

    TempHome home_;
};

// The display's X screen of that number, as a DISPLAY value.
std::string display_of_screen(int screen);
// Runs a shell command with DISPLAY naming that X screen.
std::string on_screen(int screen, const std::string& command);

// The newest top-level window with exactly this title; 0 when there is none.
unsigned long window_titled(const std::string& title);
// The window's place on its root while it is viewable; an empty rectangle
// otherwise.
QRect viewable_geometry(unsigned long window);

// The server's screen-saver timeout and interval, as `xset q` shows them.
std::pair<int, int> saver_timer();

// True when some pixel of the image has the colour.
bool shows_colour(const QImage& image, QRgb colour);

}  // namespace corvala::test
