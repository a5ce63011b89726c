// Windows-1252 and UTF-8: the single-byte form of the password and of the
// registry's byte values, and the reading of lines that earlier versions
// wrote in Windows-1252 (see stored_text.h).
#pragma once

#include <string>
#include <string_view>

namespace corvala::platform {

// A character Windows-1252 cannot hold becomes '?'; malformed UTF-8 bytes too.
std::string utf8_to_cp1252(std::string_view utf8);
std::string cp1252_to_utf8(std::string_view bytes);

// True when every character of the UTF-8 text has a Windows-1252 code.
bool fits_cp1252(std::string_view utf8);

}  // namespace corvala::platform
