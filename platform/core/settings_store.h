// The per-user settings store: text values addressed by application name,
// section and key, kept in the current user's hive under
// "Software\<application>\<section>". A value that does not exist reads as
// the default given. Every write tells its caller whether it succeeded.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/file_io.h"
#include "platform/core/registry_hive.h"

namespace corvala::platform {

// One section's values from a single read of the hive.
class SettingsSection {
  public:
    SettingsSection(std::string_view app, std::string_view section);
    std::string get(std::string_view key, std::string_view default_value) const;

    // The hive file and why it exists but could not be read (every value then
    // reads as its default); the reason is empty when it was read or is missing.
    const FileResult& unreadable() const { return unreadable_; }

  private:
    RegistryHive hive_;
    std::string key_path_;
    FileResult unreadable_;
};

std::string get_setting(std::string_view app, std::string_view section, std::string_view key,
                        std::string_view default_value);
FileResult save_setting(std::string_view app, std::string_view section, std::string_view key,
                        std::string_view value);
// Several keys in one change of the file.
FileResult save_settings_values(std::string_view app, std::string_view section,
                                const std::vector<std::pair<std::string, std::string>>& values);

}  // namespace corvala::platform
