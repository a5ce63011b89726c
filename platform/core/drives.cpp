// Drives on QStorageInfo, which reads the mount table and skips pseudo file
// systems; folders on the system's own directory calls.
#include "platform/core/drives.h"

#include <dirent.h>

#include <QStorageInfo>
#include <algorithm>
#include <filesystem>

namespace corvala::platform {

std::string with_trailing_slash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder.push_back('/');
    return folder;
}

std::vector<std::string> mounted_drives() {
    std::vector<std::string> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid())
            drives.push_back(with_trailing_slash(volume.rootPath().toStdString()));
    }
    std::sort(drives.begin(), drives.end());
    drives.erase(std::unique(drives.begin(), drives.end()), drives.end());
    return drives;
}

std::string drive_of(const std::string& path) {
    std::filesystem::path existing = std::filesystem::path(path).lexically_normal();
    std::error_code error;
    while (!std::filesystem::exists(existing, error) && existing.has_relative_path()) {
        existing = existing.parent_path();
    }
    const QStorageInfo volume(QString::fromStdString(existing.string()));
    return with_trailing_slash(volume.isValid() ? volume.rootPath().toStdString() : "/");
}

// Opening the folder is the test: its permission bits are not all there is
// (access control lists, security modules, a process that runs as root
// without the right to read every folder).
bool folder_readable(const std::string& folder) {
    DIR* const dir = ::opendir(folder.c_str());
    if (dir == nullptr) return false;
    ::closedir(dir);
    return true;
}

}  // namespace corvala::platform
