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

#include <string>
#include <vector>

#include "platform/core/file_io.h"
#include "saver/settings/shared_state.h"

namespace corvala {

// In the state's Windows folder.
std::string caption_file_path(const SharedState& state);
std::string audio_file_path(const SharedState& state);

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
std::vector<std::string> load_captions(SharedState& state);
std::vector<std::string> load_audio_list(SharedState& state);
// Each writes the whole list to its file and, once written, fills the show's
// table from it.
platform::FileResult save_captions(SharedState& state, const std::vector<std::string>& entries);
platform::FileResult save_audio_list(SharedState& state, const std::vector<std::string>& entries);
void init_audio(SharedState& state);

// True only for a file longer than 1 byte.
bool file_exists(const std::string& path);

}  // namespace corvala
