// Decoding of stored text files, line by line.
#include "platform/core/stored_text.h"

#include <QString>
#include <QStringDecoder>

#include "platform/core/text_codec.h"

namespace corvala::platform {
namespace {

constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";

bool is_line_end(char c) { return c == '\r' || c == '\n'; }

std::string utf16_to_utf8(std::string_view bytes, bool little_endian) {
    // Not stateless: an odd last byte waits for its pair, and so is dropped.
    QStringDecoder decoder(little_endian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                           QStringConverter::Flag::ConvertInitialBom);
    const QString text =
        decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return text.toStdString();
}

// UTF-16 without a mark: a text file of ours starts with a printable ASCII
// character, which UTF-16 pairs with a zero byte.
bool looks_like_utf16(std::string_view bytes, bool& little_endian) {
    if (bytes.size() < 2 || (bytes[0] == 0) == (bytes[1] == 0)) return false;
    little_endian = bytes[1] == 0;
    return true;
}

}  // namespace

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
        text += utf8_or_cp1252(line);
        while (end < bytes.size() && is_line_end(bytes[end])) text += bytes[end++];
        start = end;
    }
    return text;
}

}  // namespace corvala::platform
