// The data folder, found through the XDG base directories.
#include "platform/windows_folder.h"

#include <cstdlib>
#include <filesystem>

namespace corvala::platform {

std::string windows_directory() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    // An empty XDG_DATA_HOME counts as unset.
    if (data_home && *data_home) {
        base = data_home;
    } else {
        base = std::string(home && *home ? home : "/tmp") + "/.local/share";
    }
    const std::string folder = base + "/corvala-screensaver";
    std::error_code ec;
    // Creation errors are ignored; the is_directory check decides the result, and it gives empty
    // text when the folder is missing or not a folder.
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec) ? folder : std::string();
}

}  // namespace corvala::platform
