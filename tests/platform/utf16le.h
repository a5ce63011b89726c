// ASCII text in UTF-16, little-endian, as the registry editor exports it.
#pragma once

#include <string>
#include <string_view>

namespace corvala::test {

inline std::string utf16le(std::string_view ascii) {
    std::string out;
    for (const char c : ascii) out += {c, '\0'};
    return out;
}

}  // namespace corvala::test
