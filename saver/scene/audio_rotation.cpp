// The audio rotation and the wiring of its timer and devices.
#include "saver/scene/audio_rotation.h"

#include <cctype>
#include <limits>

#include "common/number_text.h"
#include "platform/core/clock.h"
#include "platform/desktop/audio_output.h"

namespace corvala {
namespace {

// The two device type names given to open_file; audio_device_type_for returns one of these views,
// and the tick handler compares its result with wave_audio.
constexpr std::string_view sequencer = "Sequencer";
constexpr std::string_view wave_audio = "WaveAudio";

// audio_on is text, and its leading number drives two separate tests: nonzero lets a tick play,
// and only 1 lets audio_off close the devices.
double audio_on_value(const Settings& settings) { return leading_number(settings.audio_on); }

// Steps of a launch, in the order the device expects them.
void open_and_play(platform::MciControl& device, std::string_view type, const std::string& path,
                   std::int32_t& playing_flag) {
    platform::open_file(device, type, path);
    // The flag lives in the run state and is set through the reference; only the matching status
    // handler sets it back to 0.
    playing_flag = 1;
    device.set_command("Play");
}

}  // namespace

std::string_view audio_device_type_for(std::string_view path) {
    // For example, "song.wav" yields "wav", which becomes "WAV" and picks the waveform device;
    // "ab" is shorter than 3, so it is taken whole and goes to the sequencer.
    const std::string_view tail = path.substr(path.size() < 3 ? 0 : path.size() - 3);
    std::string upper;
    // std::toupper needs a value representable as unsigned char, so a negative char is converted
    // first.
    for (const char c : tail)
        upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return upper == "WAV" ? wave_audio : sequencer;
}

void init_audio(UserLists& lists, const SaverEnvironment& environment, ShowRunState& run) {
    load_audio_list(lists, environment);
    // Both flags start at 0, so the first tick can launch on either device.
    run.midi_playing = 0;
    run.wav_playing = 0;
}

std::optional<int> audio_timer_interval_ms(std::int32_t audio_seconds) {
    // The product is taken in 64 bits: 3,000,000 seconds gives 3,000,000,000 ms, which is above
    // 2,147,483,647 and yields nullopt instead of wrapping.
    const std::int64_t ms = std::int64_t{audio_seconds} * 1000;
    if (ms <= 0 || ms > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<int>(ms);
}

void AudioRotation::start_at_random(platform::RandomSource& random) {
    random.reseed();
    // An empty list leaves the index at its default 1; otherwise the draw gives a 1-based start
    // like the rest of the rotation.
    const auto count = static_cast<std::int32_t>(lists_.audio_list.size());
    if (count > 0)
        audio_index_ = static_cast<std::int16_t>(platform::random_from_1_to(random, count));
}

void AudioRotation::on_audio_timer_timeout() {
    const auto& list = lists_.audio_list;
    // When audio is off or the list is empty, the index does not advance either.
    if (audio_on_value(settings_) == 0 || list.empty()) return;
    // audio_index_ is 1-based, hence the minus one.
    const std::string& f = list[static_cast<std::size_t>(audio_index_ - 1)];
    if (audio_device_type_for(f) == wave_audio) {
        launch_wav(f);
    } else {
        launch_midi(f);
    }
    ++audio_index_;
    // With 3 entries, playing entry 3 moves the index to 4, which is past the end, so it wraps
    // back to 1.
    if (audio_index_ > static_cast<std::int32_t>(list.size())) audio_index_ = 1;
}

void AudioRotation::launch_midi(const std::string& path) {
    // A busy device drops the file rather than queueing it; the caller still advances the index.
    if (run_.midi_playing != 0) return;
    open_and_play(midi_device_, sequencer, path, run_.midi_playing);
}

void AudioRotation::launch_wav(const std::string& path) {
    if (run_.wav_playing != 0) return;
    open_and_play(wav_device_, wave_audio, path, run_.wav_playing);
}

void AudioRotation::on_midi_device_status_update() {
    // Only the stopped mode frees the device; any other mode leaves the flag set.
    if (midi_device_.mode() == platform::mci_mode_stopped) run_.midi_playing = 0;
}

void AudioRotation::on_wav_device_status_update() {
    if (wav_device_.mode() == platform::mci_mode_stopped) run_.wav_playing = 0;
}

void AudioRotation::audio_off() {
    // A value such as 2 lets ticks play, because it is nonzero, yet skips these closes.
    if (audio_on_value(settings_) != 1) return;
    midi_device_.set_command("Close");
    // Pending events are served between the two closes and again after the second.
    platform::pump_events();
    wav_device_.set_command("Close");
    platform::pump_events();
}

// rotation_ is declared after both devices, so the references it receives point to members that
// are already constructed.
SceneAudio::SceneAudio(const Settings& settings, const UserLists& lists, ShowRunState& run,
                       QObject* parent)
    : QObject(parent),
      settings_(settings),
      lists_(lists),
      rotation_(settings, lists, run, midi_device_, wav_device_) {
    // This 100 ms is a placeholder; start_timer sets the real interval before starting the timer.
    audio_timer_.setInterval(100);
    audio_timer_.setTimerType(Qt::PreciseTimer);
    // The lambdas use this as their context, so the connections end when SceneAudio is destroyed.
    connect(&audio_timer_, &QTimer::timeout, this, [this] { rotation_.on_audio_timer_timeout(); });
    connect(&midi_device_, &platform::MciDevice::status_update, this,
            [this] { rotation_.on_midi_device_status_update(); });
    connect(&wav_device_, &platform::MciDevice::status_update, this,
            [this] { rotation_.on_wav_device_status_update(); });
}

void SceneAudio::start_timer() {
    const std::optional<int> interval = audio_timer_interval_ms(settings_.audio_seconds);
    // Without a valid interval the timer never starts, and the output is not opened either.
    if (!interval) return;
    // The first tick then finds the sound output open and does not hold a frame.
    if (audio_on_value(settings_) != 0 && !lists_.audio_list.empty())
        platform::open_audio_output_in_background();
    audio_timer_.setInterval(*interval);
    // The first tick comes one whole interval after this call.
    audio_timer_.start();
}

void SceneAudio::audio_off() { rotation_.audio_off(); }

}  // namespace corvala
