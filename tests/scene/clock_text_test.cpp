// The clock's text and how the stored show_time text is read.
#include "saver/show/clock_text.h"

#include <gtest/gtest.h>

namespace corvala {
namespace {

// Hour 0 reads as 12 AM and hour 12 as 12 PM, hours 13 to 23 lose 12, and every field has two
// digits with a leading zero, as 13:05:09 giving 01:05:09 PM shows.
TEST(ClockTextTest, TwelveHourTextInEnglishSettings) {
    const ClockLocale english;
    const std::tuple<int, int, int, const char*> cases[] = {
        {0, 0, 0, "12:00:00 AM"},   {0, 0, 30, "12:00:30 AM"}, {12, 0, 0, "12:00:00 PM"},
        {13, 5, 9, "01:05:09 PM"},  {9, 7, 3, "09:07:03 AM"},  {23, 59, 59, "11:59:59 PM"},
        {11, 59, 59, "11:59:59 AM"}};
    for (const auto& [h, m, s, text] : cases) EXPECT_EQ(clock_text(h, m, s, english), text);
}

TEST(ClockTextTest, UsesTheLocalesSeparatorAndDesignators) {
    // The fields are the separator, the AM designator and the PM designator, as hour 14 giving ip.
    // and hour 0 giving ap. show; padding and the 12 for hour 0 stay.
    const ClockLocale finnish{".", "ap.", "ip."};
    EXPECT_EQ(clock_text(14, 3, 7, finnish), "02.03.07 ip.");
    EXPECT_EQ(clock_text(0, 3, 7, finnish), "12.03.07 ap.");
}

// Any nonzero number counts, negative or after a leading space; True and false read as words,
// while other words and the empty text are not shown.
TEST(ClockTextTest, ShowTimeReadsAsANumberOrAWord) {
    const std::pair<const char*, bool> cases[] = {{"1", true},    {"0", false},   {" 2", true},
                                                  {"-1", true},   {"True", true}, {"false", false},
                                                  {"abc", false}, {"", false}};
    for (const auto& [text, shown] : cases) EXPECT_EQ(clock_shown(text), shown) << text;
}

}  // namespace
}  // namespace corvala
