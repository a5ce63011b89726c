// Both programs run on X11 whatever the toolkit is told, and without a
// display say so in one line and end with status 1, never a crash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "saver/settings/product_names.h"
#include "tests/support/program_runner.h"
#include "tests/support/temp_home.h"

namespace corvala::test {
namespace {

// The catalogue's window title, which the Catalogue case waits for to show that its window opened.
const std::string catalogue_title = "Tarnix Software Product Information - Visit Us On The Web!";

// One program start; the three strings are joined with spaces into a single shell command.
struct Start {
    const char* name;
    // What the shell puts before the program, and what follows it.
    std::string environment;
    std::string program;
    std::string arguments;
};

// Lets GoogleTest name a parameter by its name alone in failure messages.
void PrintTo(const Start& start, std::ostream* os) { *os << start.name; }

class WithoutADisplay : public testing::TestWithParam<Start> {};

TEST_P(WithoutADisplay, SaysSoInOneLineAndEndsWithStatusOne) {
    const Start& start = GetParam();
    // env with "-u DISPLAY" removes the variable and with "DISPLAY=..." overrides it; 2>&1 folds
    // the error message into the captured output, and echo appends the exit status as a last line.
    const std::string output = command_output("env " + start.environment + " " + start.program +
                                              " " + start.arguments + " 2>&1; echo \"$?\"");
    // With one message line the output is "<message>\n1\n", so everything after the first newline
    // must be exactly "1\n": a second message line or any other status fails.
    const std::size_t first_line = output.find('\n');
    ASSERT_NE(first_line, std::string::npos);
    EXPECT_NE(output.find("display"), std::string::npos) << output;
    EXPECT_EQ(output.substr(first_line + 1), "1\n") << output;
}

// ShowUnreachable sets DISPLAY instead of removing it, so an unset and an unreachable display must
// both give the one-line message; the catalogue's empty arguments leave a stray space the shell
// ignores.
INSTANTIATE_TEST_SUITE_P(
    Programs, WithoutADisplay,
    testing::Values(Start{"ShowUnset", "-u DISPLAY", saver_program(), "/S"},
                    Start{"ShowUnreachable", "DISPLAY=:987", saver_program(), "/S"},
                    Start{"CatalogueUnset", "-u DISPLAY", TARNIX_PRODUCTS_PROGRAM, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct Window {
    const char* name;
    std::string program;
    std::vector<std::string> arguments;
    std::string title;
};

void PrintTo(const Window& window, std::ostream* os) { *os << window.name; }

class ToolkitTold : public testing::TestWithParam<Window> {};

TEST_P(ToolkitTold, OffscreenStillOpensTheWindowOnTheDisplay) {
    TempHome home;
    home.install_at(home.root() + "/install/");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    RunningProgram program(GetParam().program, GetParam().arguments);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    EXPECT_TRUE(wait_for_window(GetParam().title, 10000));
}

// The catalogue also gets "-platform offscreen" on its own command line, and its window must still
// appear on the X display.
INSTANTIATE_TEST_SUITE_P(
    Programs, ToolkitTold,
    testing::Values(Window{"Show", saver_program(), {"/S"}, std::string(scene_title)},
                    Window{"Catalogue",
                           TARNIX_PRODUCTS_PROGRAM,
                           {"-platform", "offscreen", "-style", "fusion"},
                           catalogue_title}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvala::test
