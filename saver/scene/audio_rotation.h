// The show's audio: one attempt per tick of the audio timer to play the next
// entry of the audio list. A file whose name ends in "WAV" (any case) goes to
// the waveform device, every other file to the MIDI sequencer; a device that
// is still busy is not interrupted, its file is skipped and the rotation
// moves on. A device counts as busy from the moment a file was opened on it
// until its status event reports the stopped mode.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/random_source.h"
#include "platform/desktop/mci_device.h"
#include "saver/settings/list_files.h"
#include "saver/settings/saver_environment.h"
#include "saver/settings/settings_table.h"
#include "saver/show/show_run_state.h"

namespace corvala {

// "WaveAudio" when the last three characters of the path, upper-cased, are
// "WAV" (a shorter path is taken whole), else "Sequencer".
std::string_view audio_device_type_for(std::string_view path);

// The audio timer's period for `audio_seconds`, or nullopt when the timer
// never fires: 0 or less, or more milliseconds than 32 bits hold.
std::optional<int> audio_timer_interval_ms(std::int32_t audio_seconds);

// Fills the show's audio table from its file; neither device counts as playing.
void init_audio(UserLists& lists, const SaverEnvironment& environment, ShowRunState& run);

// The rotation over the audio list, setting and clearing the run state's
// playing flags. Plain logic: the devices are passed in, so tests drive it
// without sound.
class AudioRotation {
  public:
    AudioRotation(const Settings& settings, const UserLists& lists, ShowRunState& run,
                  platform::MciControl& midi_device, platform::MciControl& wav_device)
        : settings_(settings),
          lists_(lists),
          run_(run),
          midi_device_(midi_device),
          wav_device_(wav_device) {}

    // Re-seeds, then starts at a random entry when the list is not empty.
    void start_at_random(platform::RandomSource& random);

    void on_audio_timer_timeout();
    void launch_midi(const std::string& path);
    void launch_wav(const std::string& path);
    void on_midi_device_status_update();
    void on_wav_device_status_update();
    // Closes both devices, but only when audio_on is exactly 1.
    void audio_off();

    std::int16_t audio_index() const { return audio_index_; }

  private:
    const Settings& settings_;
    const UserLists& lists_;
    ShowRunState& run_;
    platform::MciControl& midi_device_;
    platform::MciControl& wav_device_;
    std::int16_t audio_index_ = 1;  // 1-based: the next entry to try
};

// The scene window's audio parts wired together: the MIDI device, the WAV
// device, the audio timer and the rotation that they drive.
class SceneAudio : public QObject {
    Q_OBJECT
  public:
    SceneAudio(const Settings& settings, const UserLists& lists, ShowRunState& run,
               QObject* parent = nullptr);

    // At load, after init_audio.
    void start_at_random(platform::RandomSource& random) { rotation_.start_at_random(random); }
    // When the show starts: the first tick comes audio_seconds later.
    void start_timer();
    // At unload.
    void audio_off();

    AudioRotation& rotation() { return rotation_; }

  private:
    const Settings& settings_;
    const UserLists& lists_;
    platform::MciDevice midi_device_;
    platform::MciDevice wav_device_;
    QTimer audio_timer_;
    AudioRotation rotation_;
};

}  // namespace corvala
