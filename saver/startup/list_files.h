// The caption list and the audio list, each a text file in the Windows
// folder with one entry per line, read back with the field reading. An entry
// that would not read back as it stands is written quoted, so every entry
// returns exactly as saved.
#pragma once

#include <string>
#include <vector>

namespace corvala {

std::string caption_file_path();
std::string audio_file_path();

// Reading and writing a list file; pure, for the loaders below and tests.
// nullopt-like failures give an empty list: no file, or more fields than the
// limit allows.
std::vector<std::string> read_caption_entries(const std::string& path);
std::vector<std::string> read_audio_entries(const std::string& path);
// Writes at most `limit` entries; false when the file cannot be written (the
// old file then stays as it was).
bool write_list_file(const std::string& path, const std::vector<std::string>& entries,
                     std::size_t limit);

void load_captions();
void save_captions();
void load_audio_list();
void save_audio_list();
void init_audio();

// True only for a file longer than 1 byte.
bool file_exists(const std::string& path);

}  // namespace corvala
