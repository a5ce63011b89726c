// What the description box shows, and how it breaks its lines. A box of
// three lines never needs more than the beginning of a huge description, and
// laying out megabytes of text would hold the window for minutes, so only the
// first description_shown_limit characters are shown. Breaking lines only at
// word boundaries costs time that grows with the square of an unbroken run,
// so text holding a run longer than any line is broken anywhere.
#pragma once

#include <QString>
#include <QTextOption>
#include <string>

namespace tarnix {

// Far above any real description, yet laid out in a moment.
inline constexpr qsizetype description_shown_limit = 65536;
// Longer than any line of the box, however narrow its characters.
inline constexpr qsizetype unbroken_run_limit = 4096;

struct DescriptionText {
    QString text;
    QTextOption::WrapMode wrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
};

// The description's text (UTF-8), whole when it is within the limit, else
// its beginning without splitting a character.
DescriptionText description_text(const std::string& description);

}  // namespace tarnix
