// The XDG base folders from the environment.
#include "platform/core/user_folders.h"

#include <cstdlib>
#include <string_view>

namespace corvala::platform {
namespace {

// Only a value that starts with '/' counts, so an unset variable, an empty one and a relative path
// all give nothing.
std::optional<std::string> absolute_variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return std::nullopt;
    return std::string(value);
}

// The variable wins; without it HOME is used with the suffix appended as is, e.g. HOME=/home/a
// gives "/home/a/.config". Nothing is given when HOME is not absolute either.
std::optional<std::string> folder_or_home(const char* name, std::string_view below_home) {
    if (auto folder = absolute_variable(name)) return folder;
    if (auto home = absolute_variable("HOME")) return *home + std::string(below_home);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> config_home() { return folder_or_home("XDG_CONFIG_HOME", "/.config"); }

std::optional<std::string> data_home() { return folder_or_home("XDG_DATA_HOME", "/.local/share"); }

// Walks the colon-separated list left to right and gives the first absolute entry, skipping empty
// and relative ones, e.g. ":rel:/opt/xdg:/etc" gives "/opt/xdg"; an unset list or one with no
// absolute entry gives "/etc/xdg".
std::string first_config_dir() {
    const char* value = std::getenv("XDG_CONFIG_DIRS");
    std::string_view dirs = value ? value : "";
    while (!dirs.empty()) {
        const auto colon = dirs.find(':');
        const auto dir = dirs.substr(0, colon);
        if (dir.starts_with('/')) return std::string(dir);
        if (colon == std::string_view::npos) break;
        dirs.remove_prefix(colon + 1);
    }
    return "/etc/xdg";
}

bool user_folders_known() { return config_home() && data_home(); }

std::string user_folders_problem() {
    if (user_folders_known()) return {};
    // Reached only when HOME is unset, empty or relative, since an absolute HOME makes both
    // folders known.
    const char* home = std::getenv("HOME");
    if (!home) return "HOME is not set";
    if (home[0] == '\0') return "HOME is empty";
    return "HOME is \"" + std::string(home) + "\", which is not an absolute path";
}

}  // namespace corvala::platform
