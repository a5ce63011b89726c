// The caption list and the audio list, each a UTF-8 text file in the Windows
// folder with one entry per line, read back with the field reading (a line
// that is not UTF-8 reads as Windows-1252, as earlier versions wrote it). An
// entry that would not read back as it stands is written quoted, so every
// entry returns exactly as saved. Every save tells its caller how it went.
//
// A file keeps every entry it is given: the editors show and save the whole
// list, however long, with audio entries whose file is missing today. Only
// the show's tables are cut: the first 100 captions, and the first 500 audio
// files that exist.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/file_io.h"
#include "saver/settings/saver_environment.h"

namespace corvala {

inline constexpr std::int32_t caption_limit = 100;
inline constexpr std::int32_t audio_limit = 500;

// The show's tables of the two lists.
struct UserLists {
    std::vector<std::string> captions;    // caption_count = captions.size()
    std::vector<std::string> audio_list;  // audio_count = audio_list.size()
};

// In the environment's Windows folder.
std::string caption_file_path(const SaverEnvironment& environment);
std::string audio_file_path(const SaverEnvironment& environment);

// Every entry of a list file; empty when there is none or it cannot be read.
std::vector<std::string> read_list_file(const std::string& path);
// Writes every entry; on failure the old file stays as it was, and a file
// that cannot be read is never replaced. A new file's permissions are 0666
// less the umask.
platform::FileResult write_list_file(const std::string& path,
                                     const std::vector<std::string>& entries);

// What the show takes of a whole list.
std::vector<std::string> shown_captions(std::vector<std::string> entries);
std::vector<std::string> playable_audio(const std::vector<std::string>& entries);

// Each fills the show's table from its file and gives the whole list, for
// an editor.
std::vector<std::string> load_captions(UserLists& lists, const SaverEnvironment& environment);
std::vector<std::string> load_audio_list(UserLists& lists, const SaverEnvironment& environment);
// Each writes the whole list to its file and, once written, fills the show's
// table from it.
platform::FileResult save_captions(UserLists& lists, const SaverEnvironment& environment,
                                   const std::vector<std::string>& entries);
platform::FileResult save_audio_list(UserLists& lists, const SaverEnvironment& environment,
                                     const std::vector<std::string>& entries);

// True only for a file longer than 1 byte.
bool file_exists(const std::string& path);

}  // namespace corvala
