// What the description box is given: every description of normal length
// whole and broken at word boundaries; a huge one cut to its beginning
// without splitting a character; a run too long for any line broken
// anywhere.
#include "catalogue/products/description_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnix {
namespace {

constexpr auto kWordWrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
constexpr auto kAnywhere = QTextOption::WrapAnywhere;

std::string letters(qsizetype count) { return std::string(static_cast<std::size_t>(count), 'a'); }

struct DescriptionCase {
    const char* name;
    std::string description;
    QString shown;
    QTextOption::WrapMode wrap;
};

void PrintTo(const DescriptionCase& c, std::ostream* os) { *os << c.name; }

class Description : public testing::TestWithParam<DescriptionCase> {};

TEST_P(Description, IsShownAsExpected) {
    const DescriptionText shown = description_text(GetParam().description);
    EXPECT_EQ(shown.text, GetParam().shown);
    EXPECT_EQ(shown.wrap, GetParam().wrap);
}

const std::string kWords = "Snow falls\r\non the \"globe\", gently: caf\xc3\xa9 \xe2\x82\xac 5";
const std::string kRunAtLimit = letters(unbroken_run_limit);
const std::string kRunOverLimit = letters(unbroken_run_limit + 1);
const std::string kWholeLimit = std::string(description_shown_limit - 1, 'b') + "\xc3\xa9";
// U+1F328 (a cloud with snow) takes two UTF-16 units; the limit falls between them.
const std::string kPairAtLimit =
    std::string(description_shown_limit - 1, ' ') + "\xf0\x9f\x8c\xa8" + "tail";

INSTANTIATE_TEST_SUITE_P(
    Cases, Description,
    testing::Values(
        DescriptionCase{"empty", "", "", kWordWrap},
        DescriptionCase{"words_and_line_ends", kWords, QString::fromStdString(kWords), kWordWrap},
        DescriptionCase{"run_as_long_as_the_limit", kRunAtLimit,
                        QString::fromStdString(kRunAtLimit), kWordWrap},
        DescriptionCase{"run_over_the_limit", kRunOverLimit, QString::fromStdString(kRunOverLimit),
                        kAnywhere},
        DescriptionCase{"runs_broken_by_blanks", kRunAtLimit + " " + kRunAtLimit,
                        QString::fromStdString(kRunAtLimit + " " + kRunAtLimit), kWordWrap},
        DescriptionCase{"exactly_the_shown_limit", kWholeLimit, QString::fromStdString(kWholeLimit),
                        kAnywhere},
        DescriptionCase{"over_the_shown_limit", kWholeLimit + "more",
                        QString::fromStdString(kWholeLimit), kAnywhere},
        DescriptionCase{"pair_across_the_limit", kPairAtLimit,
                        QString(description_shown_limit - 1, QChar(' ')), kWordWrap}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Description, FiftyMegabytesGiveTheirBeginning) {
    std::string huge(50u << 20, 'x');
    huge.replace(0, 5, "Start");
    const DescriptionText shown = description_text(huge);
    ASSERT_EQ(shown.text.size(), description_shown_limit);
    EXPECT_TRUE(shown.text.startsWith("Startxxx"));
    EXPECT_EQ(shown.wrap, kAnywhere);
}

}  // namespace
}  // namespace tarnix
