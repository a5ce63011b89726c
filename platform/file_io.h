// Whole-file reads and atomic whole-file writes: a file is read or written
// completely within one call, and a crash mid-write never leaves it torn.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvala::platform {

// The file's bytes, or nullopt when it cannot be opened or read.
std::optional<std::string> read_whole_file(const std::string& path);

// Writes the bytes to a new file beside the target and renames it over the
// target. False, and the old file untouched, when any step fails.
bool write_file_atomically(const std::string& path, std::string_view bytes);

// Size in bytes of a regular file; nullopt for a folder, a missing file or
// anything that cannot be asked.
std::optional<long long> regular_file_size(const std::string& path);

}  // namespace corvala::platform
