// The data folder, found through the XDG base directories.
#include "platform/core/windows_folder.h"

#include <filesystem>

#include "platform/core/user_folders.h"

namespace corvala::platform {

std::string windows_directory() {
    const auto base = data_home();
    if (!base) return {};
    const std::string folder = *base + "/corvala-screensaver";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

}  // namespace corvala::platform
