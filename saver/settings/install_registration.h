// How a user records an installation folder in their own settings: the
// installer's helper, which sits in that folder beside the programs.
#pragma once

#include <string>
#include <string_view>

namespace corvala {

inline constexpr std::string_view register_install_program = "corvala-register-install";

// The shell command that records the folder for the user who runs it, each
// path quoted where a POSIX shell would otherwise split or expand it.
std::string register_install_command(const std::string& folder);

}  // namespace corvala
