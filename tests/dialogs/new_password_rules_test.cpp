// The change-password checks without a window, on a small layout of their
// own: which pairs are stored, as what, and the message each refusal shows.
#include "saver/dialog_logic/new_password_rules.h"

#include <gtest/gtest.h>

namespace corvala::test {
namespace {

// Keys by shift level: "a"/"A", "1"/"!", "e acute"/"E acute", and a dead
// acute that types an apostrophe with Shift.
const platform::KeyboardLayout layout({{0x61, 0x41}, {0x31, 0x21}, {0xe9, 0xc9}, {0xfe51, 0x27}});

// The refusals check_new_password is expected to return. Each is compared field by field: title,
// text, icon and buttons.
const platform::MessageRequest unusable{
    "Change Password",
    "The password holds a character that cannot be used.\n"
    "Use only characters that a key of this keyboard types directly (no accent keys) and that "
    "the Western European character set holds.",
    platform::MessageIcon::Warning, platform::MessageButtons::Ok};
const platform::MessageRequest mismatch{
    "Microsoft Windows", "The new and confirmed passwords do not match. Please type them again.",
    platform::MessageIcon::Critical, platform::MessageButtons::Ok};
const platform::MessageRequest too_long{
    "Change Password", "New password too long\nMaximum length 30 chars",
    platform::MessageIcon::Warning, platform::MessageButtons::Ok};

// Concatenates text the given number of times; a count of zero or less gives an empty string.
std::string repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// One parametrised case. normalised_first is the first entry as the check returns it; when it is
// unset, the check must return no entries at all. refusal is the message expected, if any.
struct PairCase {
    const char* name;
    std::string first;
    std::string second;
    std::optional<std::string> normalised_first;  // unset: the entries stay as typed
    std::optional<platform::MessageRequest> refusal;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class NewPasswordRules : public testing::TestWithParam<PairCase> {};

// Entries are checked before the refusal because a mismatch still returns normalised entries
// (Different: "a" comes back as "A"), while an unusable character returns none.
TEST_P(NewPasswordRules, NormalisesThenRefusesOrAccepts) {
    const PairCase& c = GetParam();
    const NewPasswordCheck check = check_new_password(c.first, c.second, layout);
    ASSERT_EQ(check.entries.has_value(), c.normalised_first.has_value());
    if (check.entries) {
        EXPECT_EQ(check.entries->first, *c.normalised_first);
    }
    ASSERT_EQ(check.refusal.has_value(), c.refusal.has_value());
    if (!check.refusal) return;
    EXPECT_EQ(check.refusal->title, c.refusal->title);
    EXPECT_EQ(check.refusal->text, c.refusal->text);
    EXPECT_EQ(check.refusal->icon, c.refusal->icon);
    EXPECT_EQ(check.refusal->buttons, c.refusal->buttons);
}

// SameAfterNormalising: "a!" and "A1" both become "A1", so they match. NoKeyTypesIt: no key of the
// layout types "b". DifferentAndTooLong: the mismatch message is shown, not the length message.
// Thirty characters is the longest pair accepted, and thirty-one is refused as too long after
// normalising. The e-acute case shows the limit counts characters, not bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewPasswordRules,
    testing::Values(PairCase{"SameAfterNormalising", "a!", "A1", "A1", std::nullopt},
                    PairCase{"EmptyPair", "", "", "", std::nullopt},
                    PairCase{"NoKeyTypesIt", "ab", "ab", std::nullopt, unusable},
                    PairCase{"OnlyTheConfirmationUnusable", "a", "\u00e0", std::nullopt, unusable},
                    PairCase{"DeadKey", "'", "'", std::nullopt, unusable},
                    PairCase{"Different", "a", "a1", "A", mismatch},
                    PairCase{"DifferentAndTooLong", repeated("a", 31), repeated("a", 32),
                             repeated("A", 31), mismatch},
                    PairCase{"ThirtyCharacters", repeated("a", 30), repeated("a", 30),
                             repeated("A", 30), std::nullopt},
                    PairCase{"ThirtyOneCharacters", repeated("a", 31), repeated("A", 31),
                             repeated("A", 31), too_long},
                    // Two bytes each in UTF-8, one character each in the box.
                    PairCase{"ThirtyTwoByteCharacters", repeated("\u00e9", 30),
                             repeated("\u00c9", 30), repeated("\u00c9", 30), std::nullopt}),
    [](const testing::TestParamInfo<PairCase>& info) { return info.param.name; });

// "1a" comes back as "1A", showing the second entry is normalised on its own with its character
// order kept.
TEST(NewPasswordRules, BothEntriesComeBackNormalised) {
    const NewPasswordCheck check = check_new_password("a!", "1a", layout);
    ASSERT_TRUE(check.entries);
    EXPECT_EQ(check.entries->first, "A1");
    EXPECT_EQ(check.entries->second, "1A");
}

}  // namespace
}  // namespace corvala::test
