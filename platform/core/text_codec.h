// The programs' one reading of UTF-8 and their Windows-1252 form: the
// single-byte form of the password and of the registry's byte values, and
// the form earlier versions wrote their files in (see stored_text.h). UTF-8
// is read strictly: an overlong form, a surrogate, a code point past
// U+10FFFF or a cut-off sequence is malformed, whoever reads it.
#pragma once

#include <string>
#include <string_view>

namespace corvala::platform {

// True when the bytes are well-formed UTF-8.
bool is_utf8(std::string_view bytes);

// Each byte of a malformed sequence becomes '?', and so does each character
// Windows-1252 cannot hold.
std::string utf8_to_cp1252(std::string_view utf8);
// Every byte has a character: the five codes Windows leaves undefined read
// as the C1 controls of the same value, so every byte survives a round trip.
std::string cp1252_to_utf8(std::string_view bytes);

// True when the text is well-formed UTF-8 and every character has a
// Windows-1252 code.
bool fits_cp1252(std::string_view utf8);

// Stored bytes as text: themselves when they are UTF-8, else read as
// Windows-1252, as earlier versions wrote them.
std::string utf8_or_cp1252(std::string_view bytes);

}  // namespace corvala::platform
