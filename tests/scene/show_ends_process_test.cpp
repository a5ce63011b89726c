// A show as a real process answers a key or a termination signal at once,
// whatever frame length the settings hold and also in the middle of a
// transition: it ends within a second, gives the grabs back and puts the
// user's own screen-saver timer back. Keys that type no character on the
// system the show was made for do not end it.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>

#include "platform/clock.h"
#include "platform/settings_store.h"
#include "tests/support/program_runner.h"
#include "tests/support/temp_home.h"

// Xlib after Qt and GoogleTest: its macros clash with both.
// clang-format off
#include "platform/x11_display.h"
// clang-format on

namespace corvala {
namespace {

const std::string scene_title = "screen saver running";
constexpr int answer_limit_ms = 1000;

void set(const char* key, const std::string& value) {
    platform::save_setting("Tarnix Corvala Screen Saver", "Config", key, value);
}

// "timeout" and "cycle" of the server's screen-saver timer, as xset shows them.
std::string server_timer() {
    const std::string q = test::command_output("xset q");
    const auto at = q.find("timeout:");
    if (at == std::string::npos) return "";
    return q.substr(at, q.find('\n', at) - at);
}

bool another_client_can_grab() {
    Display* d = platform::x11_display();
    const bool keyboard = XGrabKeyboard(d, DefaultRootWindow(d), False, GrabModeAsync,
                                        GrabModeAsync, CurrentTime) == GrabSuccess;
    const bool pointer = XGrabPointer(d, DefaultRootWindow(d), False, 0, GrabModeAsync,
                                      GrabModeAsync, None, None, CurrentTime) == GrabSuccess;
    XUngrabKeyboard(d, CurrentTime);
    XUngrabPointer(d, CurrentTime);
    XSync(d, False);
    return keyboard && pointer;
}

class ShowEnds : public testing::Test {
  protected:
    void SetUp() override {
        home.install_at(home.root() + "/install/");
        set("run_once", "1");
        set("scroller_active", "0");
        set("audio_on", "0");
        test::command_output("xset s 300 60");
        users_timer = server_timer();
        ASSERT_NE(users_timer.find("300"), std::string::npos) << users_timer;
    }

    void start() {
        saver = std::make_unique<test::RunningProgram>(test::saver_program(),
                                                       std::vector<std::string>{"/S"});
        ASSERT_TRUE(test::wait_for_window(scene_title, 10000));
        platform::wait_ms(1500);
        ASSERT_TRUE(saver->running());
        ASSERT_EQ(server_timer().find("timeout:  0"), 0u) << server_timer();
    }

    // Milliseconds from the cause to the end of the process, or -1 when it
    // did not end within the limit.
    template <typename Cause>
    int ms_to_end(Cause cause) {
        const auto start = std::chrono::steady_clock::now();
        cause();
        if (!saver->wait_for_exit(answer_limit_ms)) return -1;
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - start)
                                    .count());
    }

    // A show drops the input of the last frame of each 80-frame activity
    // window, so a key may go unanswered once; the next press is timed anew.
    int ms_to_end_by_key(const std::string& key) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const int ms = ms_to_end([&] { test::command_output("xdotool key " + key); });
            if (ms >= 0) return ms;
        }
        return -1;
    }

    void expect_ended_and_restored() {
        ASSERT_FALSE(saver->running());
        EXPECT_EQ(saver->exit_status(), 0);
        EXPECT_TRUE(test::wait_for_no_window(scene_title, 1000));
        EXPECT_TRUE(another_client_can_grab());
        EXPECT_EQ(server_timer(), users_timer);
    }

    test::TempHome home;
    std::unique_ptr<test::RunningProgram> saver;
    std::string users_timer;
};

class ShowEndsAtAnyFrameLength : public ShowEnds,
                                 public testing::WithParamInterface<const char*> {};

TEST_P(ShowEndsAtAnyFrameLength, AKeyAndThenATerminationSignalEachEndItWithinASecond) {
    set("frame_rate", GetParam());
    start();
    const int by_key = ms_to_end_by_key("a");
    EXPECT_GE(by_key, 0) << "a key did not end the show";
    EXPECT_LT(by_key, answer_limit_ms);
    expect_ended_and_restored();

    start();
    const int by_signal = ms_to_end([&] { saver->signal(SIGTERM); });
    EXPECT_GE(by_signal, 0) << "SIGTERM did not end the show";
    expect_ended_and_restored();
}

INSTANTIATE_TEST_SUITE_P(OutsideEdits, ShowEndsAtAnyFrameLength,
                         testing::Values("2147483647", "-2147483648", "100000"),
                         [](const auto& info) {
                             const std::string value = info.param;
                             if (value == "100000") return std::string("HundredSeconds");
                             return std::string(value[0] == '-' ? "Smallest" : "Largest");
                         });

// With a scene period of 0 frames one transition follows the other, so the
// input comes while a wipe runs (a wipe takes seconds on this screen).
TEST_F(ShowEnds, AKeyOrASignalDuringAWipeEndsItWithinASecond) {
    set("cycle_speed_value", "0");
    start();
    const int by_key = ms_to_end_by_key("a");
    EXPECT_GE(by_key, 0);
    EXPECT_LT(by_key, answer_limit_ms);
    expect_ended_and_restored();

    start();
    const int by_signal = ms_to_end([&] { saver->signal(SIGTERM); });
    EXPECT_GE(by_signal, 0);
    expect_ended_and_restored();
}

TEST_F(ShowEnds, DeleteAndAltOrSuperKeysLeaveItRunningOtherCharacterKeysEndIt) {
    start();
    test::command_output("xdotool key Delete alt+a super+a alt+Return super+space");
    platform::wait_ms(700);
    EXPECT_TRUE(saver->running());
    saver->signal(SIGTERM);
    ASSERT_TRUE(saver->wait_for_exit(5000));

    for (const char* key : {"Return", "Escape", "BackSpace", "Tab"}) {
        SCOPED_TRACE(key);
        start();
        EXPECT_GE(ms_to_end_by_key(key), 0);
        expect_ended_and_restored();
    }
}

}  // namespace
}  // namespace corvala
