// Settings store on the current user's hive.
#include "platform/core/settings_store.h"

#include "platform/core/registry.h"

namespace corvala::platform {
namespace {

// App "App" and section "Config" give Software\App\Config; full_key_path adds the root in front.
std::string key_path(std::string_view app, std::string_view section) {
    return "Software\\" + std::string(app) + "\\" + std::string(section);
}

}  // namespace

SettingsSection::SettingsSection(std::string_view app, std::string_view section)
    : key_path_(full_key_path(Hive::CurrentUser, key_path(app, section))) {
    // The file is read once here; get answers from this copy, so changes saved after construction
    // are not seen.
    const std::string path = hive_file_path(Hive::CurrentUser);
    FileContent content = read_file(path);
    if (content.bytes) hive_ = RegistryHive::parse(*content.bytes);
    // Set only when read_file gives a reason; a missing file gives none, so values then read as
    // their defaults with unreadable_ empty.
    if (!content.reason.empty()) unreadable_ = {path, std::move(content.reason)};
}

std::string SettingsSection::get(std::string_view key, std::string_view default_value) const {
    const RegValue* value = hive_.find(key_path_, key);
    if (!value) return std::string(default_value);
    // A dword reads back as decimal text: dword:0000001f gives "31".
    if (value->kind == RegValue::Kind::Dword) return std::to_string(value->dword);
    return value->text;
}

std::string get_setting(std::string_view app, std::string_view section, std::string_view key,
                        std::string_view default_value) {
    // Reads and parses the whole hive for this one value; SettingsSection serves several from one
    // read.
    return SettingsSection(app, section).get(key, default_value);
}

FileResult save_setting(std::string_view app, std::string_view section, std::string_view key,
                        std::string_view value) {
    return save_settings_values(app, section, {{std::string(key), std::string(value)}});
}

FileResult save_settings_values(std::string_view app, std::string_view section,
                                const std::vector<std::pair<std::string, std::string>>& values) {
    NamedValues named;
    // Every value is stored as a string, so a name held before as a dword gets a string value in
    // its place.
    for (const auto& [key, value] : values) named.emplace_back(key, RegValue::string(value));
    return set_registry_values(Hive::CurrentUser, key_path(app, section), named);
}

}  // namespace corvala::platform
