// The audio rotation without sound: recording devices stand in for the two
// multimedia controls, and the test decides what mode they report.
#include "saver/scene/audio_rotation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/core/file_io.h"

namespace corvala {
namespace {

// Records each call as the control's name and the call in a log shared by both controls, so one
// log shows the order across devices; mode() returns whatever the test sets.
class RecordingControl : public platform::MciControl {
  public:
    RecordingControl(std::string name, std::vector<std::string>& log)
        : name_(std::move(name)), log_(log) {}
    void set_device_type(std::string_view type) override {
        record("DeviceType=" + std::string(type));
    }
    void set_file_name(std::string_view path) override { record("FileName=" + std::string(path)); }
    void set_notify(bool on) override { record(on ? "Notify=true" : "Notify=false"); }
    void set_wait(bool on) override { record(on ? "Wait=true" : "Wait=false"); }
    void set_shareable(bool on) override { record(on ? "Shareable=true" : "Shareable=false"); }
    void set_command(std::string_view command) override { record(std::string(command)); }
    std::int32_t mode() const override { return reported_mode; }

    // Starts as playing; the rotation treats the device as busy until a status update reads
    // stopped.
    std::int32_t reported_mode = platform::mci_mode_playing;

  private:
    void record(const std::string& what) { log_.push_back(name_ + " " + what); }
    std::string name_;
    std::vector<std::string>& log_;
};

class AudioRotationTest : public testing::Test {
  protected:
    // The files started, in order, as "midi <path>" or "wav <path>".
    std::vector<std::string> started() const {
        std::vector<std::string> files;
        for (const auto& line : log) {
            // Picks the FileName lines and turns "midi FileName=/m/a.mid" into "midi /m/a.mid"; 10
            // is the length of " FileName=".
            const auto at = line.find(" FileName=");
            if (at != std::string::npos)
                files.push_back(line.substr(0, at) + " " + line.substr(at + 10));
        }
        return files;
    }

    void tick(int times) {
        for (int i = 0; i < times; ++i) rotation.on_audio_timer_timeout();
    }

    Settings settings;
    UserLists lists;
    ShowRunState run;
    std::vector<std::string> log;
    RecordingControl midi{"midi", log};
    RecordingControl wav{"wav", log};
    // Declared last, because members are built in declaration order and the rotation is given the
    // ones above.
    AudioRotation rotation{settings, lists, run, midi, wav};
};

struct DeviceCase {
    const char* path;
    const char* device_type;
};

void PrintTo(const DeviceCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }

class DeviceForFileName : public testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceForFileName, ChosenByTheLastThreeCharacters) {
    EXPECT_EQ(audio_device_type_for(GetParam().path), GetParam().device_type);
}

// Only the last three characters count, in any case: a.wave and noextension fall to Sequencer,
// /m/wav is WaveAudio, and strings shorter than three characters, empty included, are Sequencer.
INSTANTIATE_TEST_SUITE_P(
    Paths, DeviceForFileName,
    testing::Values(DeviceCase{"/m/a.wav", "WaveAudio"}, DeviceCase{"/m/a.WAV", "WaveAudio"},
                    DeviceCase{"/m/a.Wav", "WaveAudio"}, DeviceCase{"/m/a.mid", "Sequencer"},
                    DeviceCase{"/m/a.rmi", "Sequencer"}, DeviceCase{"/m/a.wave", "Sequencer"},
                    DeviceCase{"/m/noextension", "Sequencer"}, DeviceCase{"/m/wav", "WaveAudio"},
                    DeviceCase{"av", "Sequencer"}, DeviceCase{"", "Sequencer"}));

TEST_F(AudioRotationTest, LaunchDrivesTheDeviceInOrderAndMarksItBusy) {
    lists.audio_list = {"/m/one.mid"};
    rotation.on_audio_timer_timeout();
    // The device is closed before the new file is set, and Open comes only after every property.
    const std::vector<std::string> expected = {"midi Close",
                                               "midi Notify=true",
                                               "midi Wait=false",
                                               "midi Shareable=false",
                                               "midi DeviceType=Sequencer",
                                               "midi FileName=/m/one.mid",
                                               "midi Open",
                                               "midi Play"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(run.midi_playing, 1);
    EXPECT_EQ(run.wav_playing, 0);
}

TEST_F(AudioRotationTest, BusyDeviceIsSkippedWhileTheIndexMovesAndTheOtherDevicePlays) {
    lists.audio_list = {"/m/1.mid", "/m/2.mid", "/m/3.wav", "/m/4.mid"};
    // Tick by tick: 1.mid starts, 2.mid is skipped while the sequencer plays, 3.wav starts, 4.mid
    // is skipped, and the index wraps back to 1.
    tick(4);
    EXPECT_EQ(started(), (std::vector<std::string>{"midi /m/1.mid", "wav /m/3.wav"}));
    EXPECT_EQ(rotation.audio_index(), 1);

    // The sequencer stops during entry 1's second turn: the next MIDI file
    // started is the first whose turn comes after that.
    rotation.on_audio_timer_timeout();
    midi.reported_mode = platform::mci_mode_stopped;
    rotation.on_midi_device_status_update();
    // The fifth tick left the index at 2, so the first of these ticks starts 2.mid; the second
    // reaches 3.wav while the wave device still plays.
    tick(2);
    EXPECT_EQ(started().back(), "midi /m/2.mid");
    EXPECT_EQ(run.wav_playing, 1);
}

TEST_F(AudioRotationTest, OneEntryPlaysAgainOnlyAfterItsDeviceReportedStopped) {
    lists.audio_list = {"/m/only.wav"};
    // The first tick starts the file; the next two find its device busy.
    tick(3);
    EXPECT_EQ(started().size(), 1u);
    wav.reported_mode = 529;  // any mode but stopped keeps the device busy
    rotation.on_wav_device_status_update();
    tick(1);
    EXPECT_EQ(started().size(), 1u);
    wav.reported_mode = platform::mci_mode_stopped;
    rotation.on_wav_device_status_update();
    EXPECT_EQ(run.wav_playing, 0);
    tick(1);
    EXPECT_EQ(started().size(), 2u);
}

TEST_F(AudioRotationTest, IndexWrapsFromTheLastEntryToTheFirst) {
    lists.audio_list = {"/m/a.wav", "/m/b.mid", "/m/c.mid"};
    // start_at_random picks a 1-based index, 1 to 3 for three entries; the index moves on each
    // tick whether or not a file starts, so three ticks return to it.
    platform::SeededRandom random(1);
    rotation.start_at_random(random);
    const std::int16_t first = rotation.audio_index();
    ASSERT_GE(first, 1);
    ASSERT_LE(first, 3);
    for (int i = 0; i < 3; ++i) {
        const std::int16_t before = rotation.audio_index();
        rotation.on_audio_timer_timeout();
        EXPECT_EQ(rotation.audio_index(), before == 3 ? 1 : before + 1);
    }
    EXPECT_EQ(rotation.audio_index(), first);
}

TEST_F(AudioRotationTest, RandomStartCoversTheListAndLeavesTheIndexForAnEmptyList) {
    lists.audio_list.assign(4, "/m/x.mid");
    platform::SeededRandom random(7);
    std::vector<int> seen(5, 0);
    // 400 draws over four entries give about 100 each; 50 is a loose floor, and index 0 must never
    // come up.
    for (int i = 0; i < 400; ++i) {
        rotation.start_at_random(random);
        ++seen.at(static_cast<std::size_t>(rotation.audio_index()));
    }
    EXPECT_EQ(seen[0], 0);
    for (int k = 1; k <= 4; ++k) EXPECT_GT(seen[k], 50) << k;

    const std::int16_t kept = rotation.audio_index();
    // With an empty list the index is left as it was, and ticks send no command to either device.
    lists.audio_list.clear();
    rotation.start_at_random(random);
    EXPECT_EQ(rotation.audio_index(), kept);
    tick(3);
    EXPECT_TRUE(log.empty());
}

// A new show starts with both devices free and the table read afresh.
TEST_F(AudioRotationTest, InitAudioReadsTheTableAndFreesBothDevices) {
    std::string folder = testing::TempDir() + "init_audio_XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, hence the mutable buffer.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    SaverEnvironment environment;
    // The trailing slash matters: the tune path below is built by appending to windows_dir.
    environment.windows_dir = folder + "/";
    const std::string tune = environment.windows_dir + "tune.mid";
    ASSERT_TRUE(platform::write_file_atomically(tune, std::string(100, 'x')).ok());
    // The table lists a missing file before the real one; only the real one survives the read, and
    // the old list is replaced.
    ASSERT_TRUE(write_list_file(audio_file_path(environment), {"/missing.mid", tune}).ok());
    lists.audio_list = {"/m/old.mid"};
    // Both devices start marked busy, to show that init_audio frees them.
    run.midi_playing = 1;
    run.wav_playing = 1;
    init_audio(lists, environment, run);
    EXPECT_EQ(lists.audio_list, std::vector<std::string>{tune});
    EXPECT_EQ(run.midi_playing, 0);
    EXPECT_EQ(run.wav_playing, 0);
    std::filesystem::remove_all(folder);
}

struct AudioOnCase {
    const char* audio_on;
    bool plays;
    bool closes_at_the_end;
};

void PrintTo(const AudioOnCase& c, std::ostream* os) { *os << "audio_on \"" << c.audio_on << '"'; }

class AudioOnSetting : public AudioRotationTest, public testing::WithParamInterface<AudioOnCase> {};

TEST_P(AudioOnSetting, DecidesPlayingAndClosing) {
    settings.audio_on = GetParam().audio_on;
    lists.audio_list = {"/m/a.mid", "/m/b.wav"};
    tick(1);
    // When audio_on lets it play, the first tick starts a.mid and moves to 2; when it does not,
    // the index stays at 1 and nothing starts.
    EXPECT_EQ(rotation.audio_index(), GetParam().plays ? 2 : 1);
    tick(1);
    EXPECT_EQ(started().size(), GetParam().plays ? 2u : 0u);
    log.clear();
    rotation.audio_off();
    const std::vector<std::string> closed = {"midi Close", "wav Close"};
    EXPECT_EQ(log, GetParam().closes_at_the_end ? closed : std::vector<std::string>{});
}

// Only "1" and " 1" close both devices at audio_off; "0" silences everything, and other values
// such as "2" and "-1" play but leave the devices open.
INSTANTIATE_TEST_SUITE_P(Values, AudioOnSetting,
                         testing::Values(AudioOnCase{"1", true, true},
                                         AudioOnCase{"0", false, false},
                                         AudioOnCase{"2", true, false},
                                         AudioOnCase{"-1", true, false},
                                         AudioOnCase{" 1", true, true}));

struct IntervalCase {
    std::int32_t seconds;
    std::optional<int> interval_ms;
};

void PrintTo(const IntervalCase& c, std::ostream* os) { *os << c.seconds << " s"; }

class AudioTimerInterval : public testing::TestWithParam<IntervalCase> {};

TEST_P(AudioTimerInterval, FromAudioSeconds) {
    EXPECT_EQ(audio_timer_interval_ms(GetParam().seconds), GetParam().interval_ms);
}

// Seconds become milliseconds; 2147483 s gives 2147483000, still under the int32 limit of
// 2147483647, while 2147484 s would pass it and, like zero or negative values, gives no interval.
INSTANTIATE_TEST_SUITE_P(Seconds, AudioTimerInterval,
                         testing::Values(IntervalCase{1, 1000}, IntervalCase{60, 60000},
                                         IntervalCase{66, 66000}, IntervalCase{2147483, 2147483000},
                                         IntervalCase{0, std::nullopt},
                                         IntervalCase{-5, std::nullopt},
                                         IntervalCase{2147484, std::nullopt}));

}  // namespace
}  // namespace corvala
