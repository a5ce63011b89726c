// Hive files on disk, found through the XDG base directories.
#include "platform/registry.h"

#include <cstdlib>
#include <filesystem>

#include "platform/file_io.h"

namespace corvala::platform {
namespace {

constexpr std::string_view kFolder = "corvala-screensaver";

std::string env_or(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one both give the fallback.
    return (value && *value) ? std::string(value) : fallback;
}

std::string home() { return env_or("HOME", "/tmp"); }

// Keys in the hive file carry their root name, so key path "Software\X" in CurrentUser becomes
// "HKEY_CURRENT_USER\Software\X".
std::string full_key(Hive hive, std::string_view key_path) {
    return std::string(hive_root_name(hive)) + "\\" + std::string(key_path);
}

RegistryHive load(Hive hive) {
    const auto bytes = read_whole_file(hive_file_path(hive));
    // A missing or unreadable hive file reads as an empty hive, so lookups in it find nothing
    // rather than failing.
    return bytes ? RegistryHive::parse(*bytes) : RegistryHive{};
}

}  // namespace

std::string hive_file_path(Hive hive) {
    if (hive == Hive::CurrentUser) {
        const std::string base = env_or("XDG_CONFIG_HOME", home() + "/.config");
        return base + "/" + std::string(kFolder) + "/HKEY_CURRENT_USER.reg";
    }
    std::string dirs = env_or("XDG_CONFIG_DIRS", "/etc/xdg");
    // Only the first entry of the colon-separated list is used: "/etc/xdg:/usr/etc" gives
    // "/etc/xdg". A leading colon leaves it empty, which falls back to /etc/xdg.
    const std::string first = dirs.substr(0, dirs.find(':'));
    return (first.empty() ? std::string("/etc/xdg") : first) + "/" + std::string(kFolder) +
           "/HKEY_LOCAL_MACHINE.reg";
}

std::string_view hive_root_name(Hive hive) {
    return hive == Hive::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
}

bool registry_key_exists(Hive hive, std::string_view key_path) {
    // Every query loads and parses the whole file again; nothing is cached between calls.
    return load(hive).has_key(full_key(hive, key_path));
}

std::optional<RegValue> registry_value(Hive hive, std::string_view key_path,
                                       std::string_view name) {
    const RegistryHive h = load(hive);
    const RegValue* value = h.find(full_key(hive, key_path), name);
    if (!value) return std::nullopt;
    return *value;
}

bool set_registry_value(Hive hive, std::string_view key_path, std::string_view name,
                        RegValue value) {
    const std::string path = hive_file_path(hive);
    std::error_code ec;
    // Creation errors are ignored here; an unusable folder still shows up as a failed write below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // The whole hive is read, one value is changed and the whole file is replaced. A hive that
    // could not be read starts empty.
    RegistryHive h = load(hive);
    h.set(full_key(hive, key_path), name, std::move(value));
    return write_file_atomically(path, h.serialize());
}

}  // namespace corvala::platform
