// Drives are the mounted file systems of the machine, named by their mount
// points (pseudo file systems such as /proc are left out).
#pragma once

#include <string>
#include <vector>

namespace corvala::platform {

// Mount points, sorted, each ending in "/".
std::vector<std::string> mounted_drives();

// The mount point, ending in "/", of the file system that holds the path
// (the nearest existing folder above it when the path itself is gone).
std::string drive_of(const std::string& path);

// True when the folder exists and its entries can be listed.
bool folder_readable(const std::string& folder);

// The path with exactly one "/" at its end.
std::string with_trailing_slash(std::string folder);

}  // namespace corvala::platform
