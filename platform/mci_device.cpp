// The multimedia control on SDL2_mixer. Files are read whole and checked by
// their content before the mixer sees them, so each device type plays only
// its own kind of file; whether a file still plays is asked of the mixer on
// the program's thread whenever Mode is read. A MIDI file is prepared on a
// worker thread, because the synthesizer loads its whole sound font for each
// file and that would stall the show's frames; a "Play" given meanwhile
// starts the file as soon as it is ready, and the device counts as playing
// from that "Play" on.
#include "platform/mci_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <mutex>
#include <optional>

#include "platform/audio_output.h"
#include "platform/file_io.h"

namespace corvala::platform {
namespace {

constexpr std::string_view sequencer = "Sequencer";
constexpr std::string_view wave_audio = "WaveAudio";

bool has_tag(std::string_view bytes, std::size_t at, std::string_view tag) {
    return bytes.size() >= at + tag.size() && bytes.substr(at, tag.size()) == tag;
}

std::uint32_t little_endian_32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The standard MIDI file inside a RIFF "RMID" wrapper, or the bytes as they
// are when they are not wrapped.
std::optional<std::string> standard_midi_file(std::string bytes) {
    if (has_tag(bytes, 0, "RIFF") && has_tag(bytes, 8, "RMID")) {
        std::size_t at = 12;
        std::optional<std::string> inner;
        while (!inner && at + 8 <= bytes.size()) {
            const std::size_t size = little_endian_32(bytes, at + 4);
            if (size > bytes.size() - at - 8) return std::nullopt;
            if (has_tag(bytes, at, "data")) inner = bytes.substr(at + 8, size);
            at += 8 + size + (size & 1);
        }
        if (!inner) return std::nullopt;
        bytes = std::move(*inner);
    }
    if (!has_tag(bytes, 0, "MThd")) return std::nullopt;
    return bytes;
}

bool is_wave_file(std::string_view bytes) {
    return has_tag(bytes, 0, "RIFF") && has_tag(bytes, 8, "WAVE");
}

// The mixer's MIDI loader is not safe to run twice at once: two devices
// preparing together crashed in the synthesizer's set-up.
Mix_Music* load_midi(const char* data, std::size_t size) {
    static std::mutex loading;
    const std::lock_guard<std::mutex> one_at_a_time(loading);
    SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
    return Mix_LoadMUSType_RW(source, MUS_MID, 1);
}

}  // namespace

// What an open device holds. The music keeps reading from `bytes`; while
// `preparing` is valid the music is still being made from them.
struct MciDevice::Media {
    std::string bytes;
    std::future<Mix_Music*> preparing;
    bool play_requested = false;
    Mix_Music* music = nullptr;
    Mix_Chunk* chunk = nullptr;

    ~Media() {
        if (preparing.valid()) music = preparing.get();
        if (music) Mix_FreeMusic(music);
        if (chunk) Mix_FreeChunk(chunk);
    }
};

MciDevice::MciDevice(QObject* parent) : QObject(parent) {
    status_timer_.setInterval(status_interval_ms);
    connect(&status_timer_, &QTimer::timeout, this, [this] {
        finish_preparing();
        emit status_update();
    });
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
    if (media_ && media_->preparing.valid()) {
        return media_->play_requested && owns_music_stream(this) ? mci_mode_playing
                                                                 : mci_mode_stopped;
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
    std::optional<std::string> bytes = read_whole_file(file_name_);
    if (!bytes) return;
    auto media = std::make_unique<Media>();
    if (device_type_ == sequencer) {
        if (sound_font_path().empty()) return;
        std::optional<std::string> midi = standard_midi_file(std::move(*bytes));
        if (!midi) return;
        media->bytes = std::move(*midi);
        media->preparing = std::async(std::launch::async, load_midi, media->bytes.data(),
                                      media->bytes.size());
    } else if (device_type_ == wave_audio) {
        if (!is_wave_file(*bytes)) return;
        SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        media->chunk = Mix_LoadWAV_RW(source, 1);
        if (!media->chunk) return;
    } else {
        return;
    }
    media_ = std::move(media);
}

void MciDevice::play() {
    if (!media_ || mode() == mci_mode_playing) return;
    if (media_->preparing.valid()) {
        // The last device told to play owns the stream, whichever is ready first.
        claim_music_stream(this);
        media_->play_requested = true;
    } else if (media_->music) {
        claim_music_stream(this);
        started_ = Mix_PlayMusic(media_->music, 0) == 0;
    } else {
        channel_ = Mix_PlayChannel(-1, media_->chunk, 0);
        started_ = channel_ >= 0;
    }
}

void MciDevice::finish_preparing() {
    if (!media_ || !media_->preparing.valid() ||
        media_->preparing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    media_->music = media_->preparing.get();
    if (!media_->music) {
        media_.reset();
        return;
    }
    if (media_->play_requested && owns_music_stream(this)) {
        started_ = Mix_PlayMusic(media_->music, 0) == 0;
    }
}

void MciDevice::close() {
    status_timer_.stop();
    if (media_ && owns_music_stream(this)) {
        Mix_HaltMusic();
        claim_music_stream(nullptr);
    }
    media_.reset();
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
