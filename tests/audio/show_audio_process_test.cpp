// A real "/S" show on the test's X server with the disk audio driver: a list
// of one short WAV file and one second between ticks plays that file again
// and again, and the sound ends with the show.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/settings_store.h"
#include "tests/audio/sound_files.h"
#include "tests/support/program_runner.h"
#include "tests/support/temp_home.h"

namespace corvala {
namespace {

// Bursts of sound in 16-bit stereo output at 44100 Hz, counted over 50 ms
// windows: a burst starts where a loud window follows a quiet one.
int bursts_in(const std::string& raw_output) {
    std::ifstream in(raw_output, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    constexpr std::size_t window = 44100 / 20 * 4;
    int bursts = 0;
    bool loud_before = false;
    for (std::size_t at = 0; at + window <= bytes.size(); at += window) {
        int peak = 0;
        for (std::size_t i = at; i < at + window; i += 2) {
            const int sample =
                static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                          (static_cast<unsigned char>(bytes[i + 1]) << 8));
            peak = std::max(peak, std::abs(sample));
        }
        const bool loud = peak > 1000;
        if (loud && !loud_before) ++bursts;
        loud_before = loud;
    }
    return bursts;
}

TEST(ShowAudio, OneShortWavPlaysRepeatedlyAndStopsWithTheShow) {
    test::TempHome home;
    home.install_at(home.root() + "/install/");
    for (const auto& [key, value] :
         {std::pair{"run_once", "1"}, {"audio_on", "1"}, {"audio_seconds", "1"}}) {
        ASSERT_TRUE(
            platform::save_setting("Tarnix Corvala Screen Saver", "Config", key, value).ok());
    }
    const std::string wav = home.root() + "/beep.wav";
    test::write_tone_wav(wav, 300);
    std::filesystem::create_directories(home.data_dir());
    std::ofstream(home.data_dir() + "/Corvala Screen Saver Audio Files.dat", std::ios::binary)
        << wav << "\r\n";
    const std::string output = home.root() + "/output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);

    test::RunningProgram saver(test::saver_program(), {"/S"});
    ASSERT_TRUE(test::wait_for_window("screen saver running", 10000));
    // Ticks come once a second, so three plays need at least three seconds.
    EXPECT_TRUE(test::poll_until([&] { return bursts_in(output) >= 3; }, 15000))
        << "the file plays again and again";

    // The sound lives in the show's process, so it stops when the process
    // ends; that end must be a clean one.
    ASSERT_TRUE(test::press_key_until("a", [&] { return !saver.running(); }));
    EXPECT_EQ(saver.exit_status(), 0);
}

}  // namespace
}  // namespace corvala
