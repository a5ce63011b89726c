// The two hives the programs read and write, each a ".reg" file:
// HKEY_CURRENT_USER in $XDG_CONFIG_HOME/corvala-screensaver/ and
// HKEY_LOCAL_MACHINE in the first folder of $XDG_CONFIG_DIRS. A read takes
// the file as it stands; a change is one locked read-change-write of the
// whole file (see file_io.h), so two programs saving at once never undo each
// other. A new hive file is private to the user (mode 0600): it holds the
// scrambled password.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/file_io.h"
#include "platform/core/registry_hive.h"

namespace corvala::platform {

enum class Hive { CurrentUser, LocalMachine };

// Empty when the user's configuration folder is unknown.
std::string hive_file_path(Hive hive);
std::string_view hive_root_name(Hive hive);

// The whole hive from one read of its file; empty when it cannot be read.
// Its key paths are full, root included.
RegistryHive read_hive(Hive hive);
std::string full_key_path(Hive hive, std::string_view key_path);

// Key paths below the root, such as "Control Panel\Desktop".
bool registry_key_exists(Hive hive, std::string_view key_path);
std::optional<RegValue> registry_value(Hive hive, std::string_view key_path, std::string_view name);

// Sets every value in one change of the file; on failure the old file stays.
using NamedValues = std::vector<std::pair<std::string, RegValue>>;
FileResult set_registry_values(Hive hive, std::string_view key_path, const NamedValues& values);
FileResult set_registry_value(Hive hive, std::string_view key_path, std::string_view name,
                              RegValue value);

}  // namespace corvala::platform
