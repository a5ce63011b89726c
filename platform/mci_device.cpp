// The multimedia control on SDL2_mixer. Files are read whole and checked by
// their content before the mixer sees them, so each device type plays only
// its own kind of file; whether a file still plays is asked of the mixer on
// the program's thread whenever Mode is read.
#include "platform/mci_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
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

}  // namespace

// What an open device holds. The music keeps reading from `bytes`.
struct MciDevice::Media {
    std::string bytes;
    Mix_Music* music = nullptr;
    Mix_Chunk* chunk = nullptr;

    ~Media() {
        if (music) Mix_FreeMusic(music);
        if (chunk) Mix_FreeChunk(chunk);
    }
};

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
        SDL_RWops* source =
            SDL_RWFromConstMem(media->bytes.data(), static_cast<int>(media->bytes.size()));
        media->music = Mix_LoadMUSType_RW(source, MUS_MID, 1);
        if (!media->music) return;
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
    if (media_->music) {
        claim_music_stream(this);
        started_ = Mix_PlayMusic(media_->music, 0) == 0;
    } else {
        channel_ = Mix_PlayChannel(-1, media_->chunk, 0);
        started_ = channel_ >= 0;
    }
}

void MciDevice::close() {
    status_timer_.stop();
    if (media_ && media_->music && owns_music_stream(this)) {
        Mix_HaltMusic();
        claim_music_stream(nullptr);
    }
    media_.reset();
    channel_ = -1;
    started_ = false;
}

}  // namespace corvala::platform
