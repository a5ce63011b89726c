// What the start-up reads from the command line, and the folder form it keeps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvala {

// The first two characters of the arguments, upper-cased; "/C" when empty.
std::string command_mode(std::string_view arguments);

// The number after the switch, read leniently and rounded half to even; 0
// when there is none or it lies outside the 32-bit signed range.
std::int32_t host_handle_from(std::string_view arguments);

// The folder with one trailing "/" (a root folder keeps its single "/").
std::string with_trailing_separator(std::string folder);

}  // namespace corvala
