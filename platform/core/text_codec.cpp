// UTF-8 is read by Qt's converter, and Windows-1252 is the table Qt's
// converter gives for the 128 bytes above ASCII, read once: the two
// directions then agree by construction, and huge files convert quickly.
#include "platform/core/text_codec.h"

#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QUtf8StringView>
#include <QtGlobal>
#include <array>
#include <optional>

namespace corvala::platform {
namespace {

constexpr std::size_t ascii_end = 0x80;

struct HighByte {
    char32_t character;
    std::string utf8;
};

const std::array<HighByte, 128>& high_bytes() {
    static const std::array<HighByte, 128> table = [] {
        std::array<HighByte, 128> bytes;
        QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
        // Only a Qt built without ICU lacks it; every high byte would then
        // read as NUL, so stop rather than corrupt text.
        if (!decoder.isValid()) qFatal("Qt has no windows-1252 converter (built without ICU)");
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const char byte = static_cast<char>(ascii_end + i);
            const QString text = decoder.decode(QByteArrayView(&byte, 1));
            bytes[i] = {static_cast<char32_t>(text.toUcs4().value(0)), text.toStdString()};
        }
        return bytes;
    }();
    return table;
}

std::optional<char> cp1252_byte(char32_t character) {
    if (character < ascii_end) return static_cast<char>(character);
    const auto& table = high_bytes();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].character == character) return static_cast<char>(ascii_end + i);
    }
    return std::nullopt;
}

// U+FFFD for each byte of a malformed sequence, a cut-off one at the end
// included; a byte-order mark at the start stays a character.
QList<uint> code_points(std::string_view utf8) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    const QString text =
        decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
    return text.toUcs4();
}

}  // namespace

bool is_utf8(std::string_view bytes) {
    return QUtf8StringView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8();
}

std::string utf8_to_cp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (const uint character : code_points(utf8)) out += cp1252_byte(character).value_or('?');
    return out;
}

std::string cp1252_to_utf8(std::string_view bytes) {
    const auto& table = high_bytes();
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // Runs of ASCII are the same in both; copying them whole keeps huge
        // files quick.
        const std::size_t start = pos;
        while (pos < bytes.size() && static_cast<unsigned char>(bytes[pos]) < ascii_end) ++pos;
        out.append(bytes.substr(start, pos - start));
        if (pos < bytes.size())
            out += table[static_cast<unsigned char>(bytes[pos++]) - ascii_end].utf8;
    }
    return out;
}

// Malformed UTF-8 reads as U+FFFD, which has no Windows-1252 byte.
bool fits_cp1252(std::string_view utf8) {
    for (const uint character : code_points(utf8)) {
        if (!cp1252_byte(character)) return false;
    }
    return true;
}

std::string utf8_or_cp1252(std::string_view bytes) {
    return is_utf8(bytes) ? std::string(bytes) : cp1252_to_utf8(bytes);
}

}  // namespace corvala::platform
