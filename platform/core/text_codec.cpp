// Both directions through Qt's converters, whose UTF-8 reading is strict and
// whose Windows-1252 table covers all 256 bytes.
#include "platform/core/text_codec.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QUtf8StringView>
#include <optional>

namespace corvala::platform {
namespace {

constexpr const char* cp1252_name = "windows-1252";

QByteArrayView view_of(std::string_view bytes) {
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

// U+FFFD for each byte of a malformed sequence, a cut-off one at the end
// included; a byte-order mark at the start stays a character.
QString utf8_text(std::string_view utf8) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(view_of(utf8));
}

// A fresh converter for each character: its error flag, once set, outlives
// resetState().
std::optional<char> cp1252_byte(char32_t character) {
    QStringEncoder encoder(cp1252_name, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(QString::fromUcs4(&character, 1));
    if (encoder.hasError() || bytes.size() != 1) return std::nullopt;
    return bytes.front();
}

}  // namespace

bool is_utf8(std::string_view bytes) {
    return QUtf8StringView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8();
}

std::string utf8_to_cp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (const char32_t character : utf8_text(utf8).toUcs4()) {
        out += cp1252_byte(character).value_or('?');
    }
    return out;
}

std::string cp1252_to_utf8(std::string_view bytes) {
    QStringDecoder decoder(cp1252_name, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(view_of(bytes));
    return text.toStdString();
}

bool fits_cp1252(std::string_view utf8) {
    if (!is_utf8(utf8)) return false;
    for (const char32_t character : utf8_text(utf8).toUcs4()) {
        if (!cp1252_byte(character)) return false;
    }
    return true;
}

std::string utf8_or_cp1252(std::string_view bytes) {
    return is_utf8(bytes) ? std::string(bytes) : cp1252_to_utf8(bytes);
}

}  // namespace corvala::platform
