// The switch is read from the real command line: options that the toolkit
// would take for its own are the unknown switch they look like, and the
// toolkit does not act on them.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "platform/desktop/window_lookup.h"
#include "tests/support/program_runner.h"
#include "tests/support/temp_home.h"

namespace corvala {
namespace {

class ToolkitOptions : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(ToolkitOptions, AreAnUnknownSwitchThatOpensNothing) {
    test::TempHome home;
    home.install_at("/opt/corvala/");
    test::RunningProgram saver(test::saver_program(), GetParam());
    ASSERT_TRUE(saver.wait_for_exit(10000)) << "a window opened";
    EXPECT_EQ(saver.exit_status(), 0);
    EXPECT_FALSE(platform::top_level_window_titled("Corvala Screen Saver Configuration"));
}

INSTANTIATE_TEST_SUITE_P(StartUp, ToolkitOptions,
                         testing::Values(std::vector<std::string>{"-reverse"},
                                         std::vector<std::string>{"-style", "fusion"}),
                         [](const auto& info) { return info.index == 0 ? "Reverse" : "Style"; });

TEST(StartUp, AShowSwitchFollowedByAToolkitOptionRunsTheShowOnTheDisplay) {
    test::TempHome home;
    home.install_at(home.root() + "/install/");
    test::RunningProgram saver(test::saver_program(), {"/s", "-platform", "offscreen"});
    EXPECT_TRUE(test::wait_for_window("screen saver running", 10000));
    saver.signal(SIGTERM);
    ASSERT_TRUE(saver.wait_for_exit(5000));
    EXPECT_EQ(saver.exit_status(), 0);
}

}  // namespace
}  // namespace corvala
