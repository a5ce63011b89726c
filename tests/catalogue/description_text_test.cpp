// What the description box is given: every description of normal length
// whole and broken at word boundaries; a huge one cut to its beginning
// without splitting a character; a run too long for any line broken
// anywhere.
#include "catalogue/products/description_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnix {
namespace {

// The two wrap modes the expectations use.
constexpr auto wrap_at_words = QTextOption::WrapAtWordBoundaryOrAnywhere;
constexpr auto wrap_anywhere = QTextOption::WrapAnywhere;

// count is a qsizetype, cast to the size type std::string takes.
std::string letters(qsizetype count) { return std::string(static_cast<std::size_t>(count), 'a'); }

struct DescriptionCase {
    const char* name;
    std::string description;
    QString shown;
    QTextOption::WrapMode wrap;
};

// Lets gtest print a case by its name instead of its long strings.
void PrintTo(const DescriptionCase& c, std::ostream* os) { *os << c.name; }

class Description : public testing::TestWithParam<DescriptionCase> {};

TEST_P(Description, IsShownAsExpected) {
    const DescriptionText shown = description_text(GetParam().description);
    EXPECT_EQ(shown.text, GetParam().shown);
    EXPECT_EQ(shown.wrap, GetParam().wrap);
}

// Line ends, quotes, punctuation and multi-byte characters: the expectation is the whole string
// converted, so nothing is removed or replaced.
const std::string words = "Snow falls\r\non the \"globe\", gently: caf\xc3\xa9 \xe2\x82\xac 5";
// A run of exactly unbroken_run_limit letters keeps word wrapping; one more letter switches to
// wrapping anywhere.
const std::string run_at_limit = letters(unbroken_run_limit);
const std::string run_over_limit = letters(unbroken_run_limit + 1);
// description_shown_limit - 1 letters plus one two-byte UTF-8 character make exactly the limit in
// UTF-16 units, so the text is kept whole; with "more" appended it is cut back to this.
const std::string whole_limit = std::string(description_shown_limit - 1, 'b') + "\xc3\xa9";
// U+1F328 (a cloud with snow) takes two UTF-16 units; the limit falls between them.
const std::string pair_at_limit =
    std::string(description_shown_limit - 1, ' ') + "\xf0\x9f\x8c\xa8" + "tail";

// The pair case expects only the limit - 1 spaces: the cut drops the whole pair rather than keep
// half of it, and "tail" goes with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Description,
    testing::Values(
        DescriptionCase{"empty", "", "", wrap_at_words},
        DescriptionCase{"words_and_line_ends", words, QString::fromStdString(words), wrap_at_words},
        DescriptionCase{"run_as_long_as_the_limit", run_at_limit,
                        QString::fromStdString(run_at_limit), wrap_at_words},
        DescriptionCase{"run_over_the_limit", run_over_limit,
                        QString::fromStdString(run_over_limit), wrap_anywhere},
        DescriptionCase{"runs_broken_by_blanks", run_at_limit + " " + run_at_limit,
                        QString::fromStdString(run_at_limit + " " + run_at_limit), wrap_at_words},
        DescriptionCase{"exactly_the_shown_limit", whole_limit, QString::fromStdString(whole_limit),
                        wrap_anywhere},
        DescriptionCase{"over_the_shown_limit", whole_limit + "more",
                        QString::fromStdString(whole_limit), wrap_anywhere},
        DescriptionCase{"pair_across_the_limit", pair_at_limit,
                        QString(description_shown_limit - 1, QChar(' ')), wrap_at_words}),
    [](const auto& info) { return std::string(info.param.name); });

// 50 << 20 is 52,428,800 bytes of one run; the text is cut to exactly description_shown_limit
// units from the start and, as one long run, wraps anywhere.
TEST(Description, FiftyMegabytesGiveTheirBeginning) {
    std::string huge(50u << 20, 'x');
    huge.replace(0, 5, "Start");
    const DescriptionText shown = description_text(huge);
    ASSERT_EQ(shown.text.size(), description_shown_limit);
    EXPECT_TRUE(shown.text.startsWith("Startxxx"));
    EXPECT_EQ(shown.wrap, wrap_anywhere);
}

}  // namespace
}  // namespace tarnix
