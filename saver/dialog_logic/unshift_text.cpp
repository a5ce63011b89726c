// Conversion through the keyboard layout, one character at a time.
#include "saver/dialog_logic/unshift_text.h"

#include <QList>
#include <QString>

#include "platform/core/text_codec.h"

namespace corvala {
namespace {

// Turns one code point into UTF-8 text and asks the codec whether it fits Windows-1252.
bool single_byte(char32_t character) {
    const QString text = QString::fromUcs4(&character, 1);
    return platform::fits_cp1252(text.toStdString());
}

}  // namespace

std::optional<std::string> unshift_text(std::string_view text,
                                        const platform::KeyboardLayout& layout) {
    // Works on code points, so a character outside the Basic Multilingual Plane is one entry, not
    // two.
    const QList<uint> characters =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
    std::u32string result;
    for (const uint code : characters) {
        const auto character = static_cast<char32_t>(code);
        // The typed character and the key's plain character are checked separately. Empty text
        // gives an empty string, not nullopt.
        if (!single_byte(character)) return std::nullopt;
        const platform::UnshiftedKey key = layout.unshifted(character);
        if (key.kind != platform::UnshiftedKey::Kind::Character || !single_byte(key.character))
            return std::nullopt;
        result.push_back(key.character);
    }
    return QString::fromUcs4(result.data(), static_cast<qsizetype>(result.size())).toStdString();
}

}  // namespace corvala
