// Hive files on disk, found through the XDG base directories.
#include "platform/core/registry.h"

#include <filesystem>

#include "platform/core/text_codec.h"
#include "platform/core/user_folders.h"

namespace corvala::platform {
namespace {

constexpr std::string_view config_folder_name = "corvala-screensaver";
// Handed to update_file as the mode of a hive file it creates, giving read and write to the owner
// alone.
constexpr mode_t new_hive_mode = 0600;

// Why a text cannot stand in the file and read back equal, or empty: a line
// break would end its line, and bytes that are not UTF-8 would read back as
// Windows-1252.
std::string unstorable(std::string_view text) {
    // parse ends a line at either '\r' or '\n', so a text holding one would come back as two
    // lines.
    if (text.find_first_of("\r\n") != std::string_view::npos) return "holds a line break";
    if (!is_utf8(text)) return "is not UTF-8 text";
    return {};
}

// Checks each name and value before the file is touched, so a refused write leaves the hive as it
// was; the first problem found is the one reported.
std::string refusal(const NamedValues& values) {
    for (const auto& [name, value] : values) {
        if (const auto why = unstorable(name); !why.empty()) {
            return "The name of a value " + why + ", which the settings file cannot keep";
        }
        // A dword is written as eight hex digits, so only its name can be unstorable.
        if (value.kind == RegValue::Kind::Dword) continue;
        if (const auto why = unstorable(value.text); !why.empty()) {
            return "The value of \"" + name + "\" " + why + ", which the settings file cannot keep";
        }
    }
    return {};
}

}  // namespace

// Only CurrentUser can come back empty, when config_home gives nothing; LocalMachine builds its
// path from first_config_dir in every case.
std::string hive_file_path(Hive hive) {
    if (hive == Hive::CurrentUser) {
        const auto base = config_home();
        if (!base) return {};
        return *base + "/" + std::string(config_folder_name) + "/HKEY_CURRENT_USER.reg";
    }
    return first_config_dir() + "/" + std::string(config_folder_name) + "/HKEY_LOCAL_MACHINE.reg";
}

std::string_view hive_root_name(Hive hive) {
    return hive == Hive::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
}

std::string full_key_path(Hive hive, std::string_view key_path) {
    return std::string(hive_root_name(hive)) + "\\" + std::string(key_path);
}

RegistryHive read_hive(Hive hive) {
    // A missing or unreadable file reads as an empty hive, so every lookup in it finds nothing.
    const auto bytes = read_whole_file(hive_file_path(hive));
    return bytes ? RegistryHive::parse(*bytes) : RegistryHive{};
}

bool registry_key_exists(Hive hive, std::string_view key_path) {
    return read_hive(hive).has_key(full_key_path(hive, key_path));
}

std::optional<RegValue> registry_value(Hive hive, std::string_view key_path,
                                       std::string_view name) {
    // Each call reads and parses the whole file again; read_hive gives several values from one
    // read.
    const RegistryHive h = read_hive(hive);
    const RegValue* value = h.find(full_key_path(hive, key_path), name);
    if (!value) return std::nullopt;
    // Copied out, as h and the value it points into end with this call.
    return *value;
}

FileResult set_registry_values(Hive hive, std::string_view key_path, const NamedValues& values) {
    const std::string path = hive_file_path(hive);
    if (path.empty()) {
        // With no folder there is no path to report, so the result names the file by its root
        // alone, as "HKEY_CURRENT_USER.reg".
        return {std::string(hive_root_name(hive)) + ".reg",
                "There is no settings folder: " + user_folders_problem()};
    }
    if (const auto why = refusal(values); !why.empty()) return {path, why};
    // A failure to create the folder is not returned here; the result comes from update_file
    // alone.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::string key = full_key_path(hive, key_path);
    // The lambda gets the file's bytes, or nothing when there is no file, and returns the whole
    // new file; keys, comments and raw lines pass through parse and serialize as they stood.
    return update_file(path, new_hive_mode, [&](const std::optional<std::string>& bytes) {
        RegistryHive h = bytes ? RegistryHive::parse(*bytes) : RegistryHive{};
        for (const auto& [name, value] : values) h.set(key, name, value);
        return h.serialize();
    });
}

FileResult set_registry_value(Hive hive, std::string_view key_path, std::string_view name,
                              RegValue value) {
    // One value as a one-element list, so it goes through the same refusal check and single file
    // change.
    return set_registry_values(hive, key_path, {{std::string(name), std::move(value)}});
}

}  // namespace corvala::platform
