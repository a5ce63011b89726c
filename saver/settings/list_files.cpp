// List files on the shared tables.
#include "saver/settings/list_files.h"

#include "platform/core/field_reader.h"
#include "platform/core/file_io.h"
#include "platform/core/stored_text.h"
#include "saver/settings/shared_state.h"

namespace corvala {
namespace {

std::optional<std::string> list_text(const std::string& path) {
    const auto bytes = platform::read_whole_file(path);
    if (!bytes) return std::nullopt;
    return platform::decode_stored_text(*bytes);
}

// The entries of a list file that keep accepts; none at all once more than
// limit are accepted.
template <typename Keep>
std::vector<std::string> read_list_entries(const std::string& path, int limit, Keep keep) {
    const auto text = list_text(path);
    if (!text) return {};
    platform::FieldReader reader(*text);
    std::vector<std::string> entries;
    while (!reader.at_end()) {
        if (entries.size() + 1 > static_cast<std::size_t>(limit)) return {};
        std::string entry = *reader.next();
        if (keep(entry)) entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

std::string caption_file_path(const SharedState& state) {
    return state.windows_dir + std::string(product_name) + " Captions.dat";
}

std::string audio_file_path(const SharedState& state) {
    return state.windows_dir + std::string(product_name) + " Audio Files.dat";
}

std::vector<std::string> read_caption_entries(const std::string& path) {
    return read_list_entries(path, caption_limit, [](const std::string&) { return true; });
}

std::vector<std::string> read_audio_entries(const std::string& path) {
    return read_list_entries(path, audio_limit, file_exists);
}

platform::FileResult write_list_file(const std::string& path,
                                     const std::vector<std::string>& entries, std::size_t limit) {
    std::string bytes;
    for (std::size_t i = 0; i < entries.size() && i < limit; ++i) {
        bytes += platform::field_line(entries[i]);
        bytes += "\r\n";
    }
    return platform::write_file_atomically(path, bytes);
}

void load_captions(SharedState& state) {
    state.captions = read_caption_entries(caption_file_path(state));
}

platform::FileResult save_captions(const SharedState& state) {
    return write_list_file(caption_file_path(state), state.captions, caption_limit);
}

void load_audio_list(SharedState& state) {
    state.audio_list = read_audio_entries(audio_file_path(state));
}

platform::FileResult save_audio_list(const SharedState& state) {
    return write_list_file(audio_file_path(state), state.audio_list, audio_limit);
}

void init_audio(SharedState& state) {
    load_audio_list(state);
    state.midi_playing = 0;
    state.wav_playing = 0;
}

bool file_exists(const std::string& path) {
    const auto size = platform::regular_file_size(path);
    return size && *size > 1;
}

}  // namespace corvala
