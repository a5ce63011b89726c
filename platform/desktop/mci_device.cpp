// The multimedia control on SDL2_mixer. "Open" checks the file's size and
// first bytes at once, so a missing or foreign file is refused on the spot;
// the rest of the file is read and decoded on a worker thread (the
// synthesizer loads its whole sound font for each MIDI file, and a long
// recording takes seconds to decode). A "Play" given meanwhile starts the
// file as soon as it is ready, and the device counts as playing from that
// "Play" on. Whether a file still plays is asked of the mixer on the
// program's thread whenever Mode is read. A closed file's memory is given
// back on a worker thread as well.
#include "platform/desktop/mci_device.h"

#include <SDL_mixer.h>

#include "platform/desktop/audio_output.h"

namespace corvala::platform {
namespace {

constexpr std::string_view sequencer = "Sequencer";
constexpr std::string_view wave_audio = "WaveAudio";

}  // namespace

MciDevice::MciDevice(QObject* parent) : QObject(parent) {
    status_timer_.setInterval(status_interval_ms);
    connect(&status_timer_, &QTimer::timeout, this, &MciDevice::status_update);
}

MciDevice::~MciDevice() { close(); }

void MciDevice::set_device_type(std::string_view type) { device_type_ = type; }

void MciDevice::set_file_name(std::string_view path) { file_name_ = path; }

void MciDevice::set_command(std::string_view command) {
    if (command == "Close") {
        close();
    } else if (command == "Open") {
        open();
    } else if (command == "Play") {
        play();
    }
}

std::int32_t MciDevice::mode() const {
    if (preparing_) {
        const bool has_output = kind_ == MciKind::Sound || owns_music_stream(this);
        return play_requested_ && has_output ? mci_mode_playing : mci_mode_stopped;
    }
    if (!started_ || !media_) return mci_mode_stopped;
    const bool playing = media_->music
                             ? owns_music_stream(this) && Mix_PlayingMusic()
                             : Mix_Playing(channel_) && Mix_GetChunk(channel_) == media_->chunk;
    return playing ? mci_mode_playing : mci_mode_stopped;
}

void MciDevice::open() {
    close();
    // Runs even when the open fails: the stopped mode must still be seen.
    status_timer_.start();
    if (!audio_output_ready()) return;
    if (device_type_ == sequencer) {
        kind_ = MciKind::Music;
        if (sound_font_path().empty()) return;
    } else if (device_type_ == wave_audio) {
        kind_ = MciKind::Sound;
    } else {
        return;
    }
    if (!looks_playable(kind_, file_name_)) return;
    preparing_ = MciPreparation::start(
        this,
        [this](const MciPreparation* from, std::shared_ptr<MciMedia> media) {
            take_prepared(from, std::move(media));
        },
        kind_, file_name_);
}

void MciDevice::play() {
    if ((!preparing_ && !media_) || mode() == mci_mode_playing) return;
    // The last device told to play owns the stream, whichever is ready first.
    if (kind_ == MciKind::Music) claim_music_stream(this);
    if (preparing_) {
        play_requested_ = true;
    } else {
        start();
    }
}

void MciDevice::start() {
    if (media_->music) {
        started_ = owns_music_stream(this) && Mix_PlayMusic(media_->music, 0) == 0;
    } else {
        channel_ = Mix_PlayChannel(-1, media_->chunk, 0);
        started_ = channel_ >= 0;
    }
}

void MciDevice::take_prepared(const MciPreparation* from, std::shared_ptr<MciMedia> media) {
    if (!preparing_ || from != preparing_.get()) {
        free_media_in_background(std::move(media));
        return;
    }
    preparing_.reset();
    media_ = std::move(media);
    if (media_ && play_requested_) start();
}

void MciDevice::close() {
    status_timer_.stop();
    if (preparing_) {
        preparing_->cancel();
        preparing_.reset();
    }
    if (owns_music_stream(this)) {
        Mix_HaltMusic();
        claim_music_stream(nullptr);
    }
    // The sound stops now; its memory goes back on a worker thread.
    if (media_ && media_->chunk && channel_ >= 0 && Mix_GetChunk(channel_) == media_->chunk)
        Mix_HaltChannel(channel_);
    free_media_in_background(std::move(media_));
    play_requested_ = false;
    channel_ = -1;
    started_ = false;
}

void open_file(MciControl& control, std::string_view device_type, std::string_view path) {
    control.set_command("Close");
    control.set_notify(true);
    control.set_wait(false);
    control.set_shareable(false);
    control.set_device_type(device_type);
    control.set_file_name(path);
    control.set_command("Open");
}

}  // namespace corvala::platform
