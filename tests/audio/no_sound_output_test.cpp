// Without a sound device the devices stay silent but still report the
// stopped mode, so a show goes on; the missing output is reported once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/core/clock.h"
#include "platform/desktop/mci_device.h"
#include "tests/audio/sound_files.h"

namespace corvala::platform {
namespace {

TEST(NoSoundOutput, DevicesReportStoppedAndOneWarningIsPrinted) {
    QTemporaryDir dir;
    const std::string wav = dir.filePath("a.wav").toStdString();
    const std::string mid = dir.filePath("a.mid").toStdString();
    test::write_tone_wav(wav, 500);
    test::write_midi_tune(mid, 4);
    MciDevice sequencer;
    MciDevice wave;
    int stopped_events = 0;
    QObject::connect(&wave, &MciDevice::status_update, [&] {
        if (wave.mode() == mci_mode_stopped) ++stopped_events;
    });

    testing::internal::CaptureStderr();
    for (int round = 0; round < 3; ++round) {
        for (auto [device, type, path] :
             {std::tuple{&sequencer, "Sequencer", mid}, std::tuple{&wave, "WaveAudio", wav}}) {
            device->set_command("Close");
            device->set_device_type(type);
            device->set_file_name(path);
            device->set_command("Open");
            device->set_command("Play");
            EXPECT_EQ(device->mode(), mci_mode_stopped);
        }
    }
    const std::string warnings = testing::internal::GetCapturedStderr();

    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_NE(warnings.find("no sound output"), std::string::npos) << warnings;
    // A report comes every status interval; the wait ends with the first.
    wait_ms(20 * MciDevice::status_interval_ms, [&] { return stopped_events > 0; });
    EXPECT_GT(stopped_events, 0);
}

}  // namespace
}  // namespace corvala::platform

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
