// The multimedia device on the SDL disk audio driver: what it plays must
// reach the output file, every failure must end in the stopped mode, the two
// device types must sound at once, and no command waits for a file that is
// still being read.
#include "platform/desktop/mci_device.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/core/clock.h"
#include "tests/audio/sound_files.h"

namespace corvala::platform {
namespace {

// Set by main before any test runs; every test file and the disk driver's output live in this
// folder, which lasts for the whole run.
QTemporaryDir* g_dir = nullptr;

std::string in_dir(const std::string& name) {
    return g_dir->filePath(QString::fromStdString(name)).toStdString();
}
// The path main hands to SDL_DISKAUDIOFILE, so everything the mixer outputs is written here as raw
// samples.
std::string output_file() { return in_dir("output.raw"); }

// Polls done every 20 ms and returns true as soon as it holds, or false once timeout_ms has
// passed.
bool wait_for(const std::function<bool()>& done, int timeout_ms) {
    const std::int32_t deadline = get_ticks() + timeout_ms;
    while (!done()) {
        if (ticks_between(deadline, get_ticks()) <= 0) return false;
        wait_ms(20);
    }
    return true;
}

// Serves the events while the sound output goes on for this long, silence
// included: measured in sound written, so a busy machine waits longer.
void let_output_play(int milliseconds) {
    // output_size_after_ms gives the size the output should reach; the timeout allows 10 s beyond
    // the playing time itself.
    const std::size_t size = test::output_size_after_ms(output_file(), milliseconds);
    EXPECT_TRUE(
        wait_for([&] { return test::file_size(output_file()) >= size; }, 10000 + milliseconds));
}

void open_and_play(MciDevice& device, std::string_view type, const std::string& path) {
    open_file(device, type, path);
    device.set_command("Play");
}

struct PlayableCase {
    const char* name;
    const char* type;
    std::function<void(const std::string&)> write;
};

void PrintTo(const PlayableCase& c, std::ostream* os) { *os << c.name << " on " << c.type; }

class PlaysToTheEnd : public testing::TestWithParam<PlayableCase> {};

TEST_P(PlaysToTheEnd, SoundsThenReportsStopped) {
    const std::string path = in_dir(GetParam().name);
    GetParam().write(path);
    MciDevice device;
    int stopped_events = 0;
    // Counts only the updates that read stopped, so updates sent while playing do not satisfy the
    // wait below.
    QObject::connect(&device, &MciDevice::status_update, [&] {
        if (device.mode() == mci_mode_stopped) ++stopped_events;
    });
    const std::size_t before = test::file_size(output_file());

    open_and_play(device, GetParam().type, path);

    // Play reports playing at once, before any sound need have reached the output.
    EXPECT_EQ(device.mode(), mci_mode_playing);
    ASSERT_TRUE(wait_for([&] { return stopped_events > 0; }, 10000));
    // A peak above 1000 since `before` shows that real sound, not silence, reached the output.
    EXPECT_GT(test::peak_since(output_file(), before), 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlaysToTheEnd,
    testing::Values(
        PlayableCase{"tone.wav", "WaveAudio", [](auto& p) { test::write_tone_wav(p, 400); }},
        PlayableCase{"tune.mid", "Sequencer", [](auto& p) { test::write_midi_tune(p, 4); }},
        PlayableCase{"tune.rmi", "Sequencer", [](auto& p) { test::write_rmi_tune(p, 4); }}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Test names may not contain a dot, so the first one becomes an underscore: tone.wav turns
        // into tone_wav.
        name[name.find('.')] = '_';
        return name;
    });

struct BrokenCase {
    const char* name;
    const char* type;
    std::function<void(const std::string&)> write;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name << " on " << c.type; }

void write_text(const std::string& path) { std::ofstream(path) << "not audio\n"; }

class BrokenFile : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFile, ReportsStoppedWithoutSound) {
    const std::string path = in_dir(GetParam().name);
    GetParam().write(path);
    MciDevice device;
    int events = 0;
    QObject::connect(&device, &MciDevice::status_update, [&] {
        // Every update, not only the first, must read stopped.
        EXPECT_EQ(device.mode(), mci_mode_stopped);
        ++events;
    });
    // Let earlier sound, if the output is open, drain before measuring.
    if (test::file_size(output_file()) > 0) let_output_play(300);
    const std::size_t before = test::file_size(output_file());

    open_and_play(device, GetParam().type, path);

    // The failure is already visible when Play returns.
    EXPECT_EQ(device.mode(), mci_mode_stopped);
    ASSERT_TRUE(wait_for([&] { return events > 0; }, 2000));
    // Waits through 200 ms of output so that sound arriving late would still be caught.
    let_output_play(200);
    EXPECT_EQ(test::peak_since(output_file(), before), 0);
}

// Covers a file that does not exist, text given to either device, each format handed to the wrong
// device type, and a device type that is neither of the two.
INSTANTIATE_TEST_SUITE_P(Files, BrokenFile,
                         testing::Values(BrokenCase{"missing_wav", "WaveAudio", [](auto&) {}},
                                         BrokenCase{"missing_mid", "Sequencer", [](auto&) {}},
                                         BrokenCase{"text_as_wav", "WaveAudio", write_text},
                                         BrokenCase{"text_as_mid", "Sequencer", write_text},
                                         BrokenCase{"wave_on_sequencer", "Sequencer",
                                                    [](auto& p) { test::write_tone_wav(p, 300); }},
                                         BrokenCase{"midi_on_wave_audio", "WaveAudio",
                                                    [](auto& p) { test::write_midi_tune(p, 2); }},
                                         BrokenCase{"unknown_device", "CDAudio",
                                                    [](auto& p) { test::write_tone_wav(p, 300); }}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OversizedCase {
    const char* name;
    const char* type;
    long long size;
};

void PrintTo(const OversizedCase& c, std::ostream* os) { *os << c.name; }

class OversizedFile : public testing::TestWithParam<OversizedCase> {};

// The files are sparse: only their size is real, so a device that read them
// would take gigabytes.
TEST_P(OversizedFile, IsRefusedAndStatusEventsGoOn) {
    const std::string path = in_dir(GetParam().name);
    // A small valid file is written first and then stretched, so its header is real but its size
    // is not.
    if (std::string_view(GetParam().type) == "WaveAudio") {
        test::write_tone_wav(path, 100);
    } else {
        test::write_midi_tune(path, 4);
    }
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(GetParam().size));
    MciDevice device;
    int events = 0;
    QObject::connect(&device, &MciDevice::status_update, [&] {
        EXPECT_EQ(device.mode(), mci_mode_stopped);
        ++events;
    });

    open_and_play(device, GetParam().type, path);

    EXPECT_EQ(device.mode(), mci_mode_stopped);
    // At least two updates show that status events keep coming after the refusal rather than
    // stopping at one.
    EXPECT_TRUE(wait_for([&] { return events >= 2; }, 5000));
}

// 1 << 31 is one byte past the largest signed 32-bit size.
INSTANTIATE_TEST_SUITE_P(Files, OversizedFile,
                         testing::Values(OversizedCase{"wav_of_2_GiB", "WaveAudio", 1LL << 31},
                                         OversizedCase{"mid_of_2_GiB", "Sequencer", 1LL << 31},
                                         // 44 bytes when cut to 32 bits: a header without samples.
                                         OversizedCase{"wav_of_4_GiB_and_44_bytes", "WaveAudio",
                                                       (1LL << 32) + 44}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MoveOnCase {
    const char* name;
    std::function<void(std::unique_ptr<MciDevice>&, const std::string& other_file)> act;
};

void PrintTo(const MoveOnCase& c, std::ostream* os) { *os << c.name; }

class MovingOnWhilePreparing : public testing::TestWithParam<MoveOnCase> {
  protected:
    // A minute of tone: converting it to the mixer's format takes a good part
    // of a second.
    static void SetUpTestSuite() {
        // The loud and quiet files differ only in the last argument, 30000 against 3000; the short
        // silence lets Reopen start a file that adds no peak.
        test::write_tone_wav(in_dir("loud_long.wav"), 60'000, 30000);
        test::write_tone_wav(in_dir("quiet_long.wav"), 60'000, 3000);
        test::write_silent_wav(in_dir("short_silence.wav"), 200);
    }
};

TEST_P(MovingOnWhilePreparing, NeverWaitsAndTheLateFileNeverSounds) {
    // Output size before anything opens, so the last check covers all the sound the first file
    // could make.
    const std::size_t start = test::file_size(output_file());
    auto device = std::make_unique<MciDevice>();
    open_and_play(*device, "WaveAudio", in_dir("loud_long.wav"));
    EXPECT_EQ(device->mode(), mci_mode_playing);
    // Only the moving on is timed: starting the first file is not what is
    // asked here, and on a busy machine it takes a share of the margin.
    const auto before = std::chrono::steady_clock::now();
    // In Reopen the other file is silence, so it cannot add a peak to the output.
    GetParam().act(device, in_dir("short_silence.wav"));
    const auto acted = std::chrono::steady_clock::now() - before;

    // A file of the same length, opened later, shows how long preparing
    // takes; by the time it sounds, and as long again, the first file would
    // have sounded too.
    MciDevice reference;
    const std::size_t reference_start = test::file_size(output_file());
    const auto reference_opened = std::chrono::steady_clock::now();
    // The reference keeps sounding during the final check, which therefore uses a higher
    // threshold, 10000, than the 1000 used here.
    open_and_play(reference, "WaveAudio", in_dir("quiet_long.wav"));
    ASSERT_TRUE(
        wait_for([&] { return test::peak_since(output_file(), reference_start) > 1000; }, 30000));
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - reference_opened);
    // Waiting for the first file's preparation would have taken about as long
    // as the reference's; measured against it, a busy machine slows both.
    EXPECT_LT(acted, took / 2);
    // Expected to time out: a loud peak here would be the first file sounding after all.
    EXPECT_FALSE(wait_for([&] { return test::peak_since(output_file(), start) > 10000; },
                          static_cast<int>(took.count()) + 500));
}

INSTANTIATE_TEST_SUITE_P(
    Actions, MovingOnWhilePreparing,
    testing::Values(MoveOnCase{"Close", [](auto& device, auto&) { device->set_command("Close"); }},
                    MoveOnCase{"Reopen",
                               [](auto& device, auto& other) {
                                   open_and_play(*device, "WaveAudio", other);
                               }},
                    MoveOnCase{"Destroy", [](auto& device, auto&) { device.reset(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MciDevice, SequencersReopenedWhilePreparingPlayTheLastFile) {
    const std::string mid = in_dir("reopened.mid");
    test::write_midi_tune(mid, 24);
    MciDevice first;
    MciDevice second;
    // Each pass opens the same file on both devices and closes the first, so loads begin while
    // earlier ones are still preparing.
    for (int i = 0; i < 3; ++i) {
        open_and_play(first, "Sequencer", mid);
        open_and_play(second, "Sequencer", mid);
        first.set_command("Close");
    }
    second.set_command("Close");
    const std::size_t before = test::file_size(output_file());
    // After three rounds and both closes, this last open on the first device is the one that must
    // sound.
    open_and_play(first, "Sequencer", mid);
    // Every load still runs to its end, one after the other.
    EXPECT_TRUE(wait_for([&] { return test::peak_since(output_file(), before) > 1000; }, 30000));
    EXPECT_EQ(first.mode(), mci_mode_playing);
}

TEST(MciDevice, MidiWithoutSoundFontReportsStopped) {
    const std::string path = in_dir("no_font.mid");
    test::write_midi_tune(path, 4);
    // Cleared right after Play, so only the open and play in between see the absent font.
    setenv("SDL_SOUNDFONTS", in_dir("absent.sf2").c_str(), 1);
    MciDevice device;
    open_and_play(device, "Sequencer", path);
    unsetenv("SDL_SOUNDFONTS");
    EXPECT_EQ(device.mode(), mci_mode_stopped);
}

TEST(MciDevice, MidiAndWaveSoundAtOnceAndCloseStopsThem) {
    const std::string wav = in_dir("long.wav");
    const std::string mid = in_dir("long.mid");
    test::write_tone_wav(wav, 3000);
    test::write_midi_tune(mid, 24);
    MciDevice sequencer;
    MciDevice wave;
    open_and_play(sequencer, "Sequencer", mid);
    open_and_play(wave, "WaveAudio", wav);
    // Both play together for 300 ms of output before the modes are checked.
    let_output_play(300);
    EXPECT_EQ(sequencer.mode(), mci_mode_playing);
    EXPECT_EQ(wave.mode(), mci_mode_playing);

    sequencer.set_command("Close");
    wave.set_command("Close");
    EXPECT_EQ(sequencer.mode(), mci_mode_stopped);
    EXPECT_EQ(wave.mode(), mci_mode_stopped);
    // The first 300 ms after Close let buffered sound drain; only the next 300 ms must be silent.
    let_output_play(300);
    const std::size_t after_close = test::file_size(output_file());
    let_output_play(300);
    EXPECT_EQ(test::peak_since(output_file(), after_close), 0);
}

TEST(MciDevice, DefaultTuneSoundsUntilClosed) {
    MciDevice device;
    const std::size_t before = test::file_size(output_file());
    // Plays the tune named by CORVALA_DEFAULT_TUNE, which the test does not write.
    open_and_play(device, "Sequencer", CORVALA_DEFAULT_TUNE);
    EXPECT_TRUE(wait_for([&] { return test::peak_since(output_file(), before) > 1000; }, 10000));
    EXPECT_EQ(device.mode(), mci_mode_playing);
    device.set_command("Close");
    // Close takes effect at once: the mode reads stopped when it returns.
    EXPECT_EQ(device.mode(), mci_mode_stopped);
}

TEST(MciDevice, CloseWithNothingOpenIsHarmless) {
    MciDevice device;
    // With nothing opened, Close, Play and Close again leave the mode at stopped.
    device.set_command("Close");
    device.set_command("Play");
    device.set_command("Close");
    EXPECT_EQ(device.mode(), mci_mode_stopped);
}

TEST(MciDevice, SecondSequencerTakesTheMusicStream) {
    const std::string mid = in_dir("shared.mid");
    test::write_midi_tune(mid, 24);
    MciDevice first;
    MciDevice second;
    open_and_play(first, "Sequencer", mid);
    open_and_play(second, "Sequencer", mid);
    // The second sequencer's open takes the one music stream, so the first reads stopped at once.
    EXPECT_EQ(first.mode(), mci_mode_stopped);
    EXPECT_EQ(second.mode(), mci_mode_playing);
    let_output_play(1500);
    EXPECT_EQ(first.mode(), mci_mode_stopped);
    EXPECT_EQ(second.mode(), mci_mode_playing);
    // Closing the device that lost the stream must not stop the one that holds it.
    first.set_command("Close");
    EXPECT_EQ(second.mode(), mci_mode_playing);
}

}  // namespace
}  // namespace corvala::platform

int main(int argc, char** argv) {
    QTemporaryDir dir;
    corvala::platform::g_dir = &dir;
    // The environment is set before the application and the tests start, so SDL sees the disk
    // driver and its output file.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", dir.filePath("output.raw").toUtf8().constData(), 1);
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
