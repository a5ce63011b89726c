// Files made ready for the mixer. A WAV file is decoded and converted here
// rather than by the mixer's own loader, so that a conversion whose result
// would not fit the converter's int byte count is refused instead of
// overflowing its buffer.
#include "platform/desktop/mci_media.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "platform/core/file_io.h"

namespace corvala::platform {
namespace {

bool has_tag(std::string_view bytes, std::size_t at, std::string_view tag) {
    return bytes.size() >= at + tag.size() && bytes.substr(at, tag.size()) == tag;
}

bool is_riff(std::string_view bytes, std::string_view form) {
    return has_tag(bytes, 0, "RIFF") && has_tag(bytes, 8, form);
}

std::uint32_t little_endian_32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::string first_bytes(const std::string& path, std::size_t count) {
    std::string bytes(count, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return bytes;
}

// The standard MIDI file inside a RIFF "RMID" wrapper, or the bytes as they
// are when they are not wrapped.
std::optional<std::string> standard_midi_file(std::string bytes) {
    if (is_riff(bytes, "RMID")) {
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

// The mixer's MIDI loader is not safe to run twice at once: two devices
// preparing together crashed in the synthesizer's set-up.
std::mutex& synthesizer_lock() {
    static std::mutex lock;
    return lock;
}

std::unique_ptr<MciMedia> load_music(const std::string& path) {
    std::optional<std::string> bytes = read_whole_file(path);
    if (!bytes || static_cast<long long>(bytes->size()) >= mci_file_size_limit) return nullptr;
    std::optional<std::string> midi = standard_midi_file(std::move(*bytes));
    if (!midi) return nullptr;
    auto media = std::make_unique<MciMedia>();
    media->bytes = std::move(*midi);
    const std::lock_guard<std::mutex> one_at_a_time(synthesizer_lock());
    SDL_RWops* source =
        SDL_RWFromConstMem(media->bytes.data(), static_cast<int>(media->bytes.size()));
    media->music = Mix_LoadMUSType_RW(source, MUS_MID, 1);
    if (!media->music) return nullptr;
    return media;
}

// The samples converted to the mixer's format in a buffer of SDL's, or
// nullptr. `length` holds the byte count in and out.
Uint8* converted_to_mixer(const SDL_AudioSpec& file_format, Uint8* wave, Uint32& length) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) return nullptr;
    SDL_AudioCVT cvt{};
    const int needed =
        SDL_BuildAudioCVT(&cvt, file_format.format, file_format.channels, file_format.freq, format,
                          static_cast<Uint8>(channels), rate);
    if (needed == 0) return wave;
    if (needed < 0) return nullptr;
    const Uint32 frame_bytes = SDL_AUDIO_BITSIZE(file_format.format) / 8 * file_format.channels;
    cvt.len = static_cast<int>(length - length % frame_bytes);
    const long long buffer_bytes = static_cast<long long>(cvt.len) * cvt.len_mult;
    if (buffer_bytes > INT_MAX) return nullptr;
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(buffer_bytes)));
    if (!cvt.buf) return nullptr;
    std::memcpy(cvt.buf, wave, static_cast<std::size_t>(cvt.len));
    if (SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    length = static_cast<Uint32>(cvt.len_cvt);
    return cvt.buf;
}

std::unique_ptr<MciMedia> load_sound(const std::string& path) {
    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    if (!source) return nullptr;
    SDL_AudioSpec file_format{};
    Uint8* wave = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(source, 1, &file_format, &wave, &length)) return nullptr;
    auto media = std::make_unique<MciMedia>();
    media->samples = converted_to_mixer(file_format, wave, length);
    if (media->samples != wave) SDL_FreeWAV(wave);
    if (!media->samples) return nullptr;
    media->chunk = Mix_QuickLoad_RAW(media->samples, length);
    if (!media->chunk) return nullptr;
    return media;
}

}  // namespace

MciMedia::~MciMedia() {
    if (music) Mix_FreeMusic(music);
    // The chunk does not own its samples: free it first, which also stops
    // any channel still playing them.
    if (chunk) Mix_FreeChunk(chunk);
    SDL_free(samples);
}

bool looks_playable(MciKind kind, const std::string& path) {
    const std::optional<long long> size = regular_file_size(path);
    if (!size || *size >= mci_file_size_limit) return false;
    const std::string start = first_bytes(path, 12);
    if (kind == MciKind::Sound) return is_riff(start, "WAVE");
    return has_tag(start, 0, "MThd") || is_riff(start, "RMID");
}

std::unique_ptr<MciMedia> prepare_media(MciKind kind, const std::string& path) {
    return kind == MciKind::Music ? load_music(path) : load_sound(path);
}

void free_media(std::shared_ptr<MciMedia> media) {
    if (!media || !media->music) return;
    const std::lock_guard<std::mutex> not_while_loading(synthesizer_lock());
    media.reset();
}

void free_media_in_background(std::shared_ptr<MciMedia> media) {
    if (!media) return;
    std::thread([media = std::move(media)]() mutable { free_media(std::move(media)); }).detach();
}

}  // namespace corvala::platform
