// Decoding of stored text files, line by line.
#include "platform/core/stored_text.h"

#include <QString>

#include "platform/core/text_codec.h"

namespace corvala::platform {
namespace {

constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";

// The length of the UTF-8 sequence at pos, or 0 when it is malformed.
std::size_t sequence_length(std::string_view s, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[pos + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (pos + length > s.size() || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

bool is_line_end(char c) { return c == '\r' || c == '\n'; }

std::string utf16_to_utf8(std::string_view bytes, bool little_endian) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(little_endian ? first | second << 8 : first << 8 | second);
    }
    return QString::fromStdU16String(units).toStdString();
}

// UTF-16 without a mark: a text file of ours starts with a printable ASCII
// character, which UTF-16 pairs with a zero byte.
bool looks_like_utf16(std::string_view bytes, bool& little_endian) {
    if (bytes.size() < 2 || (bytes[0] == 0) == (bytes[1] == 0)) return false;
    little_endian = bytes[1] == 0;
    return true;
}

}  // namespace

bool is_utf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = sequence_length(bytes, pos);
        if (length == 0) return false;
        pos += length;
    }
    return true;
}

std::string decode_stored_text(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return utf16_to_utf8(bytes.substr(2), true);
    if (bytes.starts_with("\xFE\xFF")) return utf16_to_utf8(bytes.substr(2), false);
    if (bool little_endian = false; looks_like_utf16(bytes, little_endian)) {
        return utf16_to_utf8(bytes, little_endian);
    }
    if (bytes.starts_with(utf8_mark)) bytes.remove_prefix(utf8_mark.size());
    std::string text;
    text.reserve(bytes.size());
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = start;
        while (end < bytes.size() && !is_line_end(bytes[end])) ++end;
        const std::string_view line = bytes.substr(start, end - start);
        text += is_utf8(line) ? std::string(line) : cp1252_to_utf8(line);
        while (end < bytes.size() && is_line_end(bytes[end])) text += bytes[end++];
        start = end;
    }
    return text;
}

}  // namespace corvala::platform
