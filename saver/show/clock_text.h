// The clock box's text: the time of day as "hh:mm:ss AMPM", the hour on the
// 12-hour clock with a leading zero, the locale's time separator and its
// designators for before and after noon.
#pragma once

#include <string>
#include <string_view>

namespace corvala {

struct ClockLocale {
    std::string separator = ":";
    std::string am = "AM";
    std::string pm = "PM";
};

// hour 0 to 23.
std::string clock_text(int hour, int minute, int second, const ClockLocale& locale);

// The system locale's separator and designators.
ClockLocale system_clock_locale();

// Whether the stored "show_time" text asks for the clock: read as a number,
// with "True" and "False" (any case) also understood.
bool clock_shown(std::string_view show_time);

}  // namespace corvala
