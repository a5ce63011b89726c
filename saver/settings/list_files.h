// The caption list and the audio list, each a UTF-8 text file in the Windows
// folder with one entry per line, read back with the field reading (a line
// that is not UTF-8 reads as Windows-1252, as earlier versions wrote it). An
// entry that would not read back as it stands is written quoted, so every
// entry returns exactly as saved. Every save tells its caller how it went.
#pragma once

#include <string>
#include <vector>

#include "platform/core/file_io.h"
#include "saver/settings/shared_state.h"

namespace corvala {

// In the state's Windows folder.
std::string caption_file_path(const SharedState& state);
std::string audio_file_path(const SharedState& state);

// Reading and writing a list file; pure, for the loaders below and tests.
// nullopt-like failures give an empty list: no file, or more fields than the
// limit allows.
std::vector<std::string> read_caption_entries(const std::string& path);
std::vector<std::string> read_audio_entries(const std::string& path);
// Writes at most `limit` entries; on failure the old file stays as it was.
platform::FileResult write_list_file(const std::string& path,
                                     const std::vector<std::string>& entries, std::size_t limit);

void load_captions(SharedState& state);
platform::FileResult save_captions(const SharedState& state);
void load_audio_list(SharedState& state);
platform::FileResult save_audio_list(const SharedState& state);
void init_audio(SharedState& state);

// True only for a file longer than 1 byte.
bool file_exists(const std::string& path);

}  // namespace corvala
