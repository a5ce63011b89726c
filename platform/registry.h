// The two hives the programs read and write, each a ".reg" file:
// HKEY_CURRENT_USER in $XDG_CONFIG_HOME/corvala-screensaver/ and
// HKEY_LOCAL_MACHINE in the first folder of $XDG_CONFIG_DIRS. Every call
// reads the file afresh; every write replaces it atomically.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/registry_hive.h"

namespace corvala::platform {

enum class Hive { CurrentUser, LocalMachine };

std::string hive_file_path(Hive hive);
std::string_view hive_root_name(Hive hive);

// Key paths below the root, such as "Control Panel\Desktop".
bool registry_key_exists(Hive hive, std::string_view key_path);
std::optional<RegValue> registry_value(Hive hive, std::string_view key_path,
                                       std::string_view name);
// False when the hive file cannot be written; the old file then stays.
bool set_registry_value(Hive hive, std::string_view key_path, std::string_view name,
                        RegValue value);

}  // namespace corvala::platform
