// List files and the show's tables of them.
#include "saver/settings/list_files.h"

#include "platform/core/field_reader.h"
#include "platform/core/file_io.h"
#include "platform/core/stored_text.h"
#include "saver/settings/product_names.h"

namespace corvala {

// windows_dir already ends in "/", so plain joining gives the path.
std::string caption_file_path(const SaverEnvironment& environment) {
    return environment.windows_dir + std::string(product_name) + " Captions.dat";
}

std::string audio_file_path(const SaverEnvironment& environment) {
    return environment.windows_dir + std::string(product_name) + " Audio Files.dat";
}

// A missing or unreadable file gives an empty list, just as an empty file does.
std::vector<std::string> read_list_file(const std::string& path) {
    const auto bytes = platform::read_whole_file(path);
    if (!bytes) return {};
    const std::string text = platform::decode_stored_text(*bytes);
    platform::FieldReader reader(text);
    std::vector<std::string> entries;
    while (!reader.at_end()) entries.push_back(*reader.next());
    return entries;
}

platform::FileResult write_list_file(const std::string& path,
                                     const std::vector<std::string>& entries) {
    // Each entry passes through field_line so it reads back as the same field; each line ends in
    // CR LF.
    std::string bytes;
    for (const std::string& entry : entries) {
        bytes += platform::field_line(entry);
        bytes += "\r\n";
    }
    // A list that cannot be read may still hold the user's entries.
    return platform::update_file(path, std::nullopt,
                                 [&bytes](const std::optional<std::string>&) { return bytes; });
}

std::vector<std::string> shown_captions(std::vector<std::string> entries) {
    // Taken by value and cut in place: 130 entries keep the first 100, fewer are kept whole.
    const auto limit = static_cast<std::size_t>(caption_limit);
    if (entries.size() > limit) entries.resize(limit);
    return entries;
}

std::vector<std::string> playable_audio(const std::vector<std::string>& entries) {
    std::vector<std::string> playable;
    for (const std::string& path : entries) {
        // The limit is tested before the disk, so once 500 are found no more paths are checked;
        // missing files do not count, so 600 entries with 200 missing give 400.
        if (playable.size() == static_cast<std::size_t>(audio_limit)) break;
        if (file_exists(path)) playable.push_back(path);
    }
    return playable;
}

// Gives the whole file rather than the cut table, so an editor shows entries past the first 100.
std::vector<std::string> load_captions(UserLists& lists, const SaverEnvironment& environment) {
    std::vector<std::string> entries = read_list_file(caption_file_path(environment));
    lists.captions = shown_captions(entries);
    return entries;
}

std::vector<std::string> load_audio_list(UserLists& lists, const SaverEnvironment& environment) {
    std::vector<std::string> entries = read_list_file(audio_file_path(environment));
    lists.audio_list = playable_audio(entries);
    return entries;
}

platform::FileResult save_captions(UserLists& lists, const SaverEnvironment& environment,
                                   const std::vector<std::string>& entries) {
    auto result = write_list_file(caption_file_path(environment), entries);
    // The table changes only on success, so after a failed save the show still matches what the
    // file holds.
    if (result.ok()) lists.captions = shown_captions(entries);
    return result;
}

platform::FileResult save_audio_list(UserLists& lists, const SaverEnvironment& environment,
                                     const std::vector<std::string>& entries) {
    auto result = write_list_file(audio_file_path(environment), entries);
    // Rebuilt from the new entries, so each file's existence is checked afresh at save time.
    if (result.ok()) lists.audio_list = playable_audio(entries);
    return result;
}

bool file_exists(const std::string& path) {
    // No value for a path that is absent or not a regular file; a 0- or 1-byte file also counts as
    // missing.
    const auto size = platform::regular_file_size(path);
    return size && *size > 1;
}

}  // namespace corvala
