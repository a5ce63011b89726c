// Stored text is single-byte Windows text (Windows-1252) on disk and UTF-8 in
// memory. These two functions are the only place where the two meet.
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
