// Clock text formatting and the locale's parts of it.
#include "saver/show/clock_text.h"

#include <QLocale>
#include <QString>
#include <cctype>
#include <cstdio>

#include "common/number_text.h"

namespace corvala {
namespace {

// Taking the value modulo 100 keeps two digits, so 7 gives "07" and 123 gives "23".
std::string two_digits(int value) {
    char text[4];
    std::snprintf(text, sizeof text, "%02d", value % 100);
    return text;
}

// The character after the hours in the locale's long time format.
std::string separator_of(const QString& format) {
    // The first h of either case marks the hours; a format without one falls back to ":".
    const int hours = format.indexOf(QLatin1Char('h'), 0, Qt::CaseInsensitive);
    if (hours < 0) return ":";
    int i = hours;
    while (i < format.size() && format[i].toLower() == QLatin1Char('h')) ++i;
    // A letter or a quote after the hours means no plain separator follows, so ":" is used.
    if (i >= format.size() || format[i].isLetter() || format[i] == QLatin1Char('\'')) return ":";
    // Only the single character after the hours is taken as the separator.
    return QString(format[i]).toStdString();
}

// Only spaces and tabs are stripped, and each byte is lower-cased on its own.
std::string trimmed_lower(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

std::string clock_text(int hour, int minute, int second, const ClockLocale& locale) {
    // Hour 0 gives 12, 12 stays 12, and 13 gives 1.
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    // With the default parts, 13:05:09 gives "01:05:09 PM"; any hour below 12 takes the am text.
    return two_digits(twelve) + locale.separator + two_digits(minute) + locale.separator +
           two_digits(second) + " " + (hour < 12 ? locale.am : locale.pm);
}

ClockLocale system_clock_locale() {
    const QLocale locale = QLocale::system();
    ClockLocale parts;
    parts.separator = separator_of(locale.timeFormat(QLocale::LongFormat));
    // An empty designator from the locale leaves the default "AM" or "PM" in place.
    if (!locale.amText().isEmpty()) parts.am = locale.amText().toStdString();
    if (!locale.pmText().isEmpty()) parts.pm = locale.pmText().toStdString();
    return parts;
}

bool clock_shown(std::string_view show_time) {
    const std::string word = trimmed_lower(show_time);
    // After trimming, "  True " counts as true.
    if (word == "true") return true;
    if (word == "false") return false;
    // Any other word goes to leading_number untrimmed.
    return leading_number(show_time) != 0;
}

}  // namespace corvala
