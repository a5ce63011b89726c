// Settings store on the current user's hive.
#include "platform/settings_store.h"

#include "platform/registry.h"

namespace corvala::platform {
namespace {

std::string key_path(std::string_view app, std::string_view section) {
    // For app "Saver" and section "Options", the key path is "Software\Saver\Options".
    return "Software\\" + std::string(app) + "\\" + std::string(section);
}

}  // namespace

std::string get_setting(std::string_view app, std::string_view section, std::string_view key,
                        std::string_view default_value) {
    const auto value = registry_value(Hive::CurrentUser, key_path(app, section), key);
    if (!value) return std::string(default_value);
    // DWORD values come back as decimal text, so 30 reads as "30"; every other kind gives its
    // text.
    if (value->kind == RegValue::Kind::Dword) return std::to_string(value->dword);
    return value->text;
}

bool save_setting(std::string_view app, std::string_view section, std::string_view key,
                  std::string_view value) {
    // Values are always stored as strings, so a value that was a DWORD becomes a string once it is
    // saved.
    return set_registry_value(Hive::CurrentUser, key_path(app, section), key,
                              RegValue::string(std::string(value)));
}

}  // namespace corvala::platform
