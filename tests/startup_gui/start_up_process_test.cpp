// The entry procedure as a real process on a real X server: the one fatal
// message, the single-instance test by window title, and a switch that opens
// nothing but still runs the first-run set-up.
#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>

#include "platform/core/clock.h"
#include "platform/core/file_io.h"
#include "platform/core/settings_store.h"
#include "platform/desktop/window_lookup.h"
#include "tests/support/program_runner.h"
#include "tests/support/temp_home.h"

namespace corvala {
namespace {

// The caption list's path in the temporary home's data folder; the tests check for it through
// platform::regular_file_size.
std::string caption_file(const test::TempHome& home) {
    return home.data_dir() + "/Corvala Screen Saver Captions.dat";
}

std::string audio_file(const test::TempHome& home) {
    return home.data_dir() + "/Corvala Screen Saver Audio Files.dat";
}

// Presses Enter on the message box titled "Corvala Screen Saver".
void answer_message() {
    // The anchored pattern matches only the exact title, so the "Corvala Screen Saver
    // Configuration" window is never picked; head keeps the first match, and windowfocus --sync
    // waits for focus so that Return reaches the box.
    test::command_output(
        "id=$(xdotool search --name '^Corvala Screen Saver$' | head -n 1); "
        "xdotool windowfocus --sync \"$id\" key Return");
}

// "-s" is not one of the slash switches used below; the program must end by itself with status 0
// within 10 s, after writing both lists and setting run_once to "1".
TEST(StartUp, AnUnknownSwitchLoadsTheSettingsAndOpensNothing) {
    test::TempHome home;
    // Storing an install path first is what keeps the fatal message away; MissingInstallPath
    // leaves it out.
    home.install_at("/opt/corvala/");
    test::RunningProgram saver(test::saver_program(), {"-s"});
    ASSERT_TRUE(saver.wait_for_exit(10000));
    EXPECT_EQ(saver.exit_status(), 0);
    EXPECT_TRUE(platform::regular_file_size(caption_file(home)));
    EXPECT_TRUE(platform::regular_file_size(audio_file(home)));
    EXPECT_EQ(platform::get_setting("Tarnix Corvala Screen Saver", "Config", "run_once", ""), "1");
}

// Each value is one argument, so "/P 1" reaches the program as a single argv element with its
// space.
class MissingInstallPath : public testing::TestWithParam<const char*> {};

TEST_P(MissingInstallPath, ShowsTheFatalMessageThenEnds) {
    test::TempHome home;
    test::RunningProgram saver(test::saver_program(), {GetParam()});
    ASSERT_TRUE(test::wait_for_window("Corvala Screen Saver", 10000));
    // Still running while its box is up shows that the program is waiting on the message and has
    // not ended.
    EXPECT_TRUE(saver.running());
    answer_message();
    ASSERT_TRUE(saver.wait_for_exit(10000));
    // Only after Return has been sent may the program end, and then with status 1 and neither list
    // written.
    EXPECT_EQ(saver.exit_status(), 1) << "a failure an idle watcher can see";
    EXPECT_FALSE(platform::regular_file_size(caption_file(home)));
    EXPECT_FALSE(platform::regular_file_size(audio_file(home)));
}

// Each slash switch, plus the unknown "/x", must meet the same fatal message.
INSTANTIATE_TEST_SUITE_P(EverySwitch, MissingInstallPath,
                         testing::Values("/S", "/C", "/P 1", "/A", "/x"));

// A first run that cannot write the caption list (a folder in its place)
// says so on that start only, and no later start writes over the audio list
// the user has made since.
TEST(StartUp, AListAFirstRunCannotWriteIsToldOnceAndCostsNoList) {
    test::TempHome home;
    home.install_at("/opt/corvala/");
    // A folder at the caption file's path makes writing that file fail.
    std::filesystem::create_directories(caption_file(home));
    test::RunningProgram first(test::saver_program(), {"-s"});
    ASSERT_TRUE(test::wait_for_window("Corvala Screen Saver", 10000));
    answer_message();
    ASSERT_TRUE(first.wait_for_exit(10000));
    EXPECT_TRUE(platform::regular_file_size(audio_file(home)));
    // Stands for the user's own audio list; starts 2 and 3 must leave these exact bytes alone.
    ASSERT_TRUE(platform::write_file_atomically(audio_file(home), "/music/mine.mid\r\n").ok());
    for (int start = 2; start <= 3; ++start) {
        test::RunningProgram later(test::saver_program(), {"-s"});
        // A later start that showed a message would block until answered, so wait_for_exit would
        // run out its 10 s.
        EXPECT_TRUE(later.wait_for_exit(10000)) << "start " << start << " waits on a message";
        EXPECT_EQ(platform::read_whole_file(audio_file(home)), "/music/mine.mid\r\n");
    }
}

// The title a running instance shows, and the switch the second start gets.
struct SingleInstance {
    const char* title;
    const char* mode;
};

// Makes gtest print the switch in failure output instead of the struct's raw bytes.
void PrintTo(const SingleInstance& c, std::ostream* os) { *os << c.mode; }

class SecondStart : public testing::TestWithParam<SingleInstance> {};

TEST_P(SecondStart, EndsAtOnceAndLeavesTheFirstAlone) {
    test::TempHome home;
    home.install_at("/opt/corvala/");
    // The running first instance is played by a window of this test process with the matching
    // title.
    QWidget first;
    first.setWindowTitle(QString::fromUtf8(GetParam().title));
    first.show();
    // This process's events must be handled before the window is mapped and the X lookup can see
    // it.
    ASSERT_TRUE(test::pump_until(
        [&] { return platform::top_level_window_titled(GetParam().title); }, 5000));
    // With the empty mode the program gets one empty-string argument, not an empty argument list.
    test::RunningProgram saver(test::saver_program(), {GetParam().mode});
    ASSERT_TRUE(saver.wait_for_exit(10000));
    EXPECT_EQ(saver.exit_status(), 0);
    EXPECT_TRUE(first.isVisible());
    // The first window must still be found on the X server after the second start has ended.
    EXPECT_TRUE(test::wait_for_window(GetParam().title, 1000));
}

INSTANTIATE_TEST_SUITE_P(Modes, SecondStart,
                         testing::Values(SingleInstance{"Corvala Screen Saver Configuration", "/C"},
                                         SingleInstance{"Corvala Screen Saver Configuration", ""},
                                         SingleInstance{"screen saver running", "/S"}),
                         [](const auto& info) {
                             // Named by index because "" and "/" cannot appear in a test name.
                             return std::string(info.index == 0   ? "C"
                                                : info.index == 1 ? "none"
                                                                  : "S");
                         });

}  // namespace
}  // namespace corvala

namespace corvala {
namespace {

TEST(StartUp, RefusesToStartWithoutAHomeOfItsOwn) {
    test::TempHome home;
    home.install_at("/opt/corvala/");
    // Unset after TempHome was made, whose destructor sets them back; with no home at all the
    // program must show the fatal message.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) ::unsetenv(name);
    test::RunningProgram saver(test::saver_program(), {"/C"});
    ASSERT_TRUE(test::wait_for_window("Corvala Screen Saver", 10000));
    answer_message();
    ASSERT_TRUE(saver.wait_for_exit(10000));
    EXPECT_EQ(saver.exit_status(), 1);
    // The program must not fall back to a folder under /tmp.
    EXPECT_FALSE(std::filesystem::exists("/tmp/.config/corvala-screensaver"));
    // With a timeout of 0, poll_until skips its loop and asks the condition exactly once.
    EXPECT_FALSE(test::wait_for_window("Corvala Screen Saver Configuration", 0));
}

}  // namespace
}  // namespace corvala
