// The "/S" show as a real process on a real X server, driven by real input:
// what the screen shows, what ends the show and what does not, and that every
// way out gives back the cursor, the grabs and the user's own screen-saver
// timer. A key or a termination signal ends a show within a second, whatever
// frame length the settings hold and also in the middle of a transition. With
// the X server stopped, the show draws on no pixels the server has yet to read,
// and still ends once the server goes on.
#include <gtest/gtest.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <QImage>
#include <QRect>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/picture_names.h"
#include "platform/core/settings_store.h"
#include "platform/core/surface.h"
#include "tests/support/program_runner.h"
#include "tests/support/temp_home.h"
#include "tests/support/x11_helpers.h"

// Xlib after Qt and GoogleTest: its macros clash with both.
// clang-format off
#include "platform/desktop/x11_display.h"
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
// clang-format on

namespace corvala {
namespace {

const std::string scene_title = "screen saver running";

// True when the pointer's current cursor has a pixel that is not transparent.
bool cursor_visible() {
    XFixesCursorImage* cursor = XFixesGetCursorImage(platform::x11_display());
    if (!cursor) return false;
    bool visible = false;
    for (int i = 0; i < cursor->width * cursor->height; ++i) {
        visible = visible || (cursor->pixels[i] >> 24) != 0;
    }
    XFree(cursor);
    return visible;
}

constexpr int answer_limit_ms = 1000;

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

std::string server_saver_timeout() {
    const std::string q = test::command_output("xset q");
    const auto at = q.find("timeout:");
    if (at == std::string::npos) return "";
    const auto start = q.find_first_not_of(' ', at + 8);
    return q.substr(start, q.find(' ', start) - start);
}

void set(const char* key, const char* value) {
    ASSERT_TRUE(platform::save_setting("Tarnix Corvala Screen Saver", "Config", key, value).ok());
}

// Moves the pointer n times to new places, one event at a time, from one
// xdotool process so that the moves come quickly after one another. The
// pause keeps them apart: moves that come together reach the show merged
// into one.
void move_mouse(int n, int offset) {
    std::string command = "xdotool";
    for (int i = 0; i < n; ++i) {
        command += " mousemove " + std::to_string(300 + offset + 7 * i) + " " +
                   std::to_string(400 + 5 * i) + " sleep 0.02";
    }
    test::command_output(command);
}

class ShowProcess : public testing::Test {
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
        // The show has set itself up once the server's timer is off and the cursor hidden.
        EXPECT_TRUE(test::poll_until(
            [] { return server_saver_timeout() == "0" && !cursor_visible(); }, 10000));
        ASSERT_TRUE(saver->running());
    }
    // Guards against the input just sent ending the show, early or late. The
    // show answers a ping once it has read the input before it, and takes
    // that input in the same pass over its events; it answers a second ping
    // in a later pass. Had the input ended the show, the show would have
    // given the server its timer back before any later pass.
    void expect_input_left_it_running() {
        const unsigned long window = scene_window();
        ASSERT_NE(window, 0u);
        ASSERT_TRUE(test::answers_ping(window, 5000));
        ASSERT_TRUE(test::answers_ping(window, 5000));
        EXPECT_EQ(server_saver_timeout(), "0");
        EXPECT_TRUE(saver->running());
    }
    void expect_ended_and_restored() {
        ASSERT_TRUE(saver->wait_for_exit(5000));
        EXPECT_EQ(saver->exit_status(), 0);
        EXPECT_EQ(server_timer(), users_timer);
        EXPECT_TRUE(cursor_visible());
        EXPECT_TRUE(test::wait_for_no_window(scene_title, 1000));
        EXPECT_TRUE(another_client_can_grab());
    }

    unsigned long scene_window() {
        std::istringstream ids(
            test::command_output("xdotool search --name '^" + scene_title + "$'"));
        unsigned long window = 0;
        ids >> window;
        return window;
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

    test::TempHome home;
    std::unique_ptr<test::RunningProgram> saver;
    std::string users_timer;
};

// How many of a coarse grid of the screen's pixels show the best-matching
// scene, stretched to the screen.
int scene_pixels_on(const QImage& screen, const std::vector<QImage>& scenes) {
    int best_match = 0;
    for (const QImage& scene : scenes) {
        int same = 0;
        for (int y = 0; y < 1080; y += 8)
            for (int x = 0; x < 1920; x += 8)
                same += (screen.pixel(x, y) & 0xffffff) == (scene.pixel(x, y) & 0xffffff);
        best_match = std::max(best_match, same);
    }
    return best_match;
}

int pixels_changed_below_clock(const QImage& first, const QImage& second) {
    int changed = 0;
    for (int y = 20; y < 1080; ++y)
        for (int x = 0; x < 1920; ++x) changed += first.pixel(x, y) != second.pixel(x, y);
    return changed;
}

TEST_F(ShowProcess, SceneFillsTheScreenFlakesFallAndTheClockStandsTopRight) {
    std::vector<QImage> scenes;
    for (const char* path : pictures::scene_paths) {
        platform::Surface scene(1920, 1080);
        platform::paint_stretched(scene, QImage(QString::fromLatin1(path)), 1920, 1080);
        scenes.push_back(scene.image().copy());
    }
    set("object_frequency", "20");
    start();

    // One of the ten scenes, stretched to the screen, fills it: apart from
    // flakes and the clock box, the screen shows its pixels.
    const int most_of_the_grid = 240 * 135 * 95 / 100;
    const QRgb navy = qRgb(0, 0, 128);
    QImage first;
    EXPECT_TRUE(test::poll_until(
        [&] {
            first = test::root_screenshot();
            return scene_pixels_on(first, scenes) > most_of_the_grid &&
                   first.pixel(1920 - 69, 0) == navy;
        },
        10000));
    ASSERT_EQ(first.size(), QSize(1920, 1080));

    // Flakes move, outside the clock box.
    EXPECT_TRUE(test::poll_until(
        [&] { return pixels_changed_below_clock(first, test::root_screenshot()) > 100; }, 10000));

    // The clock box: 1035 x 225 twips of navy in the top-right corner, its
    // text following the seconds.
    EXPECT_EQ(first.pixel(1920 - 69, 0), navy);
    EXPECT_EQ(first.pixel(1919, 14), navy);
    EXPECT_NE(first.pixel(1920 - 70, 5), navy);
    EXPECT_NE(first.pixel(1919, 15), navy);
    const QRect clock(1920 - 69, 0, 69, 15);
    EXPECT_TRUE(test::poll_until(
        [&] { return test::root_screenshot().copy(clock) != first.copy(clock); }, 5000));
    saver->signal(SIGTERM);
    expect_ended_and_restored();
}

// Counts the text's white pixels of the bottom caption box in [left, right).
int caption_text_pixels(const QImage& screen, int left, int right) {
    int white = 0;
    for (int y = screen.height() - 24; y < screen.height() - 4; ++y)
        for (int x = left; x < right; ++x) white += qGray(screen.pixel(x, y)) > 200;
    return white;
}

TEST_F(ShowProcess, ACaptionWiderThanTheScreenShowsItsBeginning) {
    const std::string caption = std::string(250, 'X') + std::string(250, '.');
    std::filesystem::create_directories(home.data_dir());
    std::ofstream(home.data_dir() + "/Corvala Screen Saver Captions.dat") << caption << "\r\n";
    set("scroller_active", "1");
    set("scroller_delay", "0");
    start();
    // Once the box has risen, its text fills it from the left edge to the
    // right: the letters of the beginning, not the dots of the end.
    int left = 0;
    int right = 0;
    EXPECT_TRUE(test::poll_until(
        [&] {
            const QImage screen = test::root_screenshot();
            left = caption_text_pixels(screen, 0, 480);
            right = caption_text_pixels(screen, 1440, 1920);
            return left > 1000 && right > left * 6 / 10;
        },
        10000))
        << "text at the left " << left << ", at the right " << right;
    saver->signal(SIGTERM);
    expect_ended_and_restored();
}

TEST_F(ShowProcess, OnlyACharacterKeyEndsTheShow) {
    start();
    test::command_output("xdotool key shift; xdotool key Left; xdotool click 1");
    expect_input_left_it_running();
    EXPECT_TRUE(test::press_key_until("a", [&] { return !saver->running(); }));
    expect_ended_and_restored();
}

TEST_F(ShowProcess, TwentyThreeMouseMovesInOneWindowEndTheShowTwentyTwoDoNot) {
    start();
    move_mouse(22, 0);
    expect_input_left_it_running();
    move_mouse(1, 100);
    // The count returns to 0 every 80 frames (2.8 s); where that moment fell
    // between the moves, a whole burst of 23 in one window must end it (on a
    // busy machine a burst may straddle that moment again).
    for (int burst = 0; burst < 3 && !saver->wait_for_exit(1500); ++burst) move_mouse(23, 200);
    expect_ended_and_restored();
}

TEST_F(ShowProcess, TerminationSignalEndsTheShowCleanly) {
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        start();
        saver->signal(signal_number);
        expect_ended_and_restored();
    }
}

struct OutsideEdit {
    const char* name;
    const char* key;
    const char* value;
};

void PrintTo(const OutsideEdit& edit, std::ostream* out) { *out << edit.key << '=' << edit.value; }

class ShowEndsAfterAnEdit : public ShowProcess, public testing::WithParamInterface<OutsideEdit> {};

TEST_P(ShowEndsAfterAnEdit, AKeyAndThenATerminationSignalEachEndItWithinASecond) {
    set(GetParam().key, GetParam().value);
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

// With a scene period of 0 frames one transition follows the other, so the
// input comes while a wipe runs (a wipe takes seconds on this screen).
INSTANTIATE_TEST_SUITE_P(
    Settings, ShowEndsAfterAnEdit,
    testing::Values(OutsideEdit{"LargestFrameLength", "frame_rate", "2147483647"},
                    OutsideEdit{"SmallestFrameLength", "frame_rate", "-2147483648"},
                    OutsideEdit{"HundredSecondFrames", "frame_rate", "100000"},
                    OutsideEdit{"DuringAWipe", "cycle_speed_value", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShowProcess, DeleteAndAltOrSuperKeysLeaveItRunningOtherCharacterKeysEndIt) {
    start();
    test::command_output("xdotool key Delete alt+a super+a alt+Return super+space");
    expect_input_left_it_running();
    saver->signal(SIGTERM);
    ASSERT_TRUE(saver->wait_for_exit(5000));

    for (const char* key : {"Return", "Escape", "BackSpace", "Tab"}) {
        SCOPED_TRACE(key);
        start();
        EXPECT_GE(ms_to_end_by_key(key), 0);
        expect_ended_and_restored();
    }
}

// The X server of this test, which tests/run_under_xvfb.sh names.
pid_t test_server_pid() {
    const char* pid = std::getenv("XVFB_PID");
    return pid ? static_cast<pid_t>(std::atol(pid)) : 0;
}

bool process_stopped(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto name_end = line.rfind(')');
    return name_end != std::string::npos && name_end + 2 < line.size() && line[name_end + 2] == 'T';
}

// Stops the X server while it lives, and lets it go on again whatever
// becomes of the test.
class StoppedServer {
  public:
    explicit StoppedServer(pid_t pid) : pid_(pid) { ::kill(pid_, SIGSTOP); }
    ~StoppedServer() { resume(); }
    StoppedServer(const StoppedServer&) = delete;
    StoppedServer& operator=(const StoppedServer&) = delete;
    void resume() {
        if (pid_ > 0) ::kill(pid_, SIGCONT);
        pid_ = 0;
    }

  private:
    pid_t pid_;
};

// The pixels the show shares with the X server, attached here read-only: the
// shared memory segments the show made that hold at least a screen.
class ShowMemory {
  public:
    ShowMemory(pid_t show, std::size_t screen_bytes) {
        std::ifstream table("/proc/sysvipc/shm");
        std::string line;
        std::getline(table, line);  // the headings
        while (std::getline(table, line)) {
            std::istringstream fields(line);
            std::string key, perms;
            int id = 0;
            std::size_t size = 0;
            pid_t creator = 0;
            if (!(fields >> key >> id >> perms >> size >> creator) || creator != show ||
                size < screen_bytes) {
                continue;
            }
            void* at = shmat(id, nullptr, SHM_RDONLY);
            if (at != reinterpret_cast<void*>(-1)) {
                segments_.emplace_back(static_cast<const char*>(at), size);
            }
        }
    }
    ~ShowMemory() {
        for (const std::string_view segment : segments_) shmdt(segment.data());
    }
    ShowMemory(const ShowMemory&) = delete;
    ShowMemory& operator=(const ShowMemory&) = delete;

    std::size_t segments() const { return segments_.size(); }
    std::size_t fingerprint() const {
        std::size_t print = 0;
        for (const std::string_view segment : segments_) {
            print = print * 31 + std::hash<std::string_view>{}(segment);
        }
        return print;
    }

  private:
    std::vector<std::string_view> segments_;
};

enum class Ending { SignalWhileStopped, CloseRequest, Key };

struct StopCase {
    const char* name;
    Ending ending;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class ShowWithStoppedServer : public ShowProcess, public testing::WithParamInterface<StopCase> {};

TEST_P(ShowWithStoppedServer, DrawsOnNothingUnreadAndEndsOnceTheServerGoesOn) {
    const pid_t server = test_server_pid();
    if (server <= 0) GTEST_SKIP() << "needs an X server of its own (tests/run_under_xvfb.sh)";
    // Flakes all over, so that every frame draws where the one before was
    // sent; no clock, so that only the scene's drawing is watched; no scene
    // change (only an outside edit sets such a period).
    set("object_frequency", "25");
    set("show_time", "0");
    set("cycle_speed_value", "1000000");
    start();
    const ShowMemory memory(saver->pid(), std::size_t{1920} * 1080 * 4);
    ASSERT_GT(memory.segments(), 0u);
    const std::size_t drawn = memory.fingerprint();
    ASSERT_TRUE(test::poll_until([&] { return memory.fingerprint() != drawn; }, 5000));

    int changes = 0;
    int ms_after_resuming = -1;
    {
        StoppedServer stopped(server);
        ASSERT_TRUE(test::poll_until([&] { return process_stopped(server); }, 5000));
        // From now on nothing the show sends is read. At most the frame that
        // already had the server's word on the frame before may still draw
        // (caught half drawn once or twice, as reading the pixels here takes
        // longer than drawing them); after it, the pixels must stay as they
        // are. Nothing is to happen, so the test watches for 40 frames.
        std::size_t seen = memory.fingerprint();
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(40 * 35);
        while (std::chrono::steady_clock::now() < until) {
            const std::size_t now = memory.fingerprint();
            changes += now != seen;
            seen = now;
        }
        if (GetParam().ending == Ending::SignalWhileStopped) {
            saver->signal(SIGTERM);
            ms_after_resuming = ms_to_end([&] { stopped.resume(); });
        }
    }
    EXPECT_LE(changes, 3);
    switch (GetParam().ending) {
        case Ending::SignalWhileStopped:
            break;
        case Ending::CloseRequest: {
            const unsigned long window = scene_window();
            ASSERT_NE(window, 0u);
            ms_after_resuming = ms_to_end([&] { test::send_close_request(window); });
            break;
        }
        case Ending::Key:
            ms_after_resuming = ms_to_end_by_key("a");
            break;
    }
    EXPECT_GE(ms_after_resuming, 0) << "the show did not end";
    expect_ended_and_restored();
}

INSTANTIATE_TEST_SUITE_P(Endings, ShowWithStoppedServer,
                         testing::Values(StopCase{"Signal", Ending::SignalWhileStopped},
                                         StopCase{"CloseRequest", Ending::CloseRequest},
                                         StopCase{"Key", Ending::Key}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvala
