// The per-user settings store: text values addressed by application name,
// section and key, kept in the current user's hive under
// "Software\<application>\<section>". A value that does not exist reads as
// the default given.
#pragma once

#include <string>
#include <string_view>

namespace corvala::platform {

std::string get_setting(std::string_view app, std::string_view section, std::string_view key,
                        std::string_view default_value);
bool save_setting(std::string_view app, std::string_view section, std::string_view key,
                  std::string_view value);

}  // namespace corvala::platform
