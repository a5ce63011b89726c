// The XDG base folders that hold the programs' files. A variable that is
// unset, empty or not an absolute path is ignored, as the XDG rules say.
// Without such a variable and without a usable HOME the user's own folders
// are unknown: no shared fallback such as /tmp is guessed, since any local
// user could plant files there first.
#pragma once

#include <optional>
#include <string>

namespace corvala::platform {

std::optional<std::string> config_home();  // $XDG_CONFIG_HOME or ~/.config
std::optional<std::string> data_home();    // $XDG_DATA_HOME or ~/.local/share
std::string first_config_dir();            // of $XDG_CONFIG_DIRS, or /etc/xdg

// Both of the user's folders are known.
bool user_folders_known();

// Why they are not, naming HOME and what it holds: "HOME is not set", or
// "HOME is \"x\", which is not an absolute path". Empty when they are known.
std::string user_folders_problem();

}  // namespace corvala::platform
