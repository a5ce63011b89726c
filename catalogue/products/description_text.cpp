// Choosing the shown part and the line breaking of a description.
#include "catalogue/products/description_text.h"

#include <algorithm>

namespace tarnix {
namespace {

bool has_long_unbroken_run(const QString& text) {
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > unbroken_run_limit) return true;
    }
    return false;
}

// Enough of the UTF-8 text for the limit, since no character takes more
// than four bytes, cut where a character begins.
std::size_t bytes_to_convert(const std::string& description) {
    std::size_t end =
        std::min(description.size(), static_cast<std::size_t>(description_shown_limit) * 4 + 4);
    while (end < description.size() &&
           (static_cast<unsigned char>(description[end]) & 0xC0) == 0x80)
        --end;
    return end;
}

}  // namespace

DescriptionText description_text(const std::string& description) {
    DescriptionText shown;
    shown.text = QString::fromUtf8(description.data(),
                                   static_cast<qsizetype>(bytes_to_convert(description)));
    if (shown.text.size() > description_shown_limit) {
        qsizetype end = description_shown_limit;
        if (shown.text.at(end - 1).isHighSurrogate()) --end;
        shown.text.truncate(end);
    }
    if (has_long_unbroken_run(shown.text)) shown.wrap = QTextOption::WrapAnywhere;
    return shown;
}

}  // namespace tarnix
