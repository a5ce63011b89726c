// The scrambler and the system password option.
#include <gtest/gtest.h>

#include "corvala_build_settings.h"
#include "platform/core/registry.h"
#include "saver/settings/password_scrambler.h"
#include "saver/settings/system_password.h"
#include "tests/support/temp_home.h"

namespace corvala {
namespace {

// An empty input gives an empty output both ways, so a blank password is stored as nothing at all.
TEST(Scrambler, EmptyStaysEmpty) {
    EXPECT_EQ(scrambled_form(""), "");
    EXPECT_EQ(unscrambled_form(""), "");
}

// Each input character becomes two letters, so the 10 characters of "PASSWORD12" give 20; letters
// at even positions must come from scramble_high and letters at odd positions from scramble_low.
TEST(Scrambler, TwoLettersPerCharacterFromTheirAlphabets) {
    const std::string scrambled = scrambled_form("PASSWORD12");
    ASSERT_EQ(scrambled.size(), 20u);
    for (std::size_t i = 0; i < scrambled.size(); ++i) {
        const auto& alphabet = i % 2 == 0 ? build::scramble_high : build::scramble_low;
        EXPECT_NE(alphabet.find(scrambled[i]), std::string_view::npos) << i;
    }
}

// Pins the key order: character i uses key letter (i mod 5) + 1, so the
// 1st character takes the 2nd letter and the 5th the 1st.
TEST(Scrambler, ReusesTheKeyLettersInTheirOrder) {
    // With all-zero input, each expected pair is just the key letter's own code written as two
    // letters, and seven characters are enough to see the key wrap after its fifth letter.
    const std::string zeros(7, '\0');
    const std::string scrambled = scrambled_form(zeros);
    const auto key = build::scramble_key;
    const std::size_t expected_key_index[] = {1, 2, 3, 4, 0, 1, 2};
    for (std::size_t i = 0; i < 7; ++i) {
        const auto code = static_cast<unsigned char>(key[expected_key_index[i]]);
        // code / 16 and code % 16 are the high and low four bits, each 0 to 15; a code of 65 picks
        // index 4 of scramble_high and index 1 of scramble_low.
        EXPECT_EQ(scrambled[2 * i], build::scramble_high[code / 16]) << i;
        EXPECT_EQ(scrambled[2 * i + 1], build::scramble_low[code % 16]) << i;
    }
}

// The cases are a single letter, spaces and digits, a 31-character string and multi-byte UTF-8,
// and each must come back byte for byte.
TEST(Scrambler, RoundTripsEveryWindowsCharacter) {
    for (const std::string password :
         {"A", "HELLO WORLD 123", "1234567890123456789012345678901", "CAF\xc3\x89 \xe2\x82\xac"}) {
        EXPECT_EQ(unscrambled_form(scrambled_form(password)), password);
    }
}

// A trailing unpaired letter is dropped, and a leading pair of characters from neither alphabet
// costs only the first character, so the rest still decodes.
TEST(Scrambler, TextItCannotHaveWrittenLosesOnlyTheBadLetters) {
    const std::string good = scrambled_form("AB");
    EXPECT_EQ(unscrambled_form(good + "q"), "AB");
    EXPECT_EQ(unscrambled_form("!!" + good.substr(2)), "B");
}

// Each case has a value to plant, where nullopt plants nothing, and the expected result; name is
// used as the test's suffix and its printed form.
struct PasswordOption {
    const char* name;
    std::optional<platform::RegValue> value;
    bool on;
};

void PrintTo(const PasswordOption& c, std::ostream* os) { *os << c.name; }

class SystemPassword : public testing::TestWithParam<PasswordOption> {};

TEST_P(SystemPassword, ReadsTheOption) {
    test::TempHome home;
    if (GetParam().value) {
        ASSERT_TRUE(platform::set_registry_value(platform::Hive::CurrentUser,
                                                 "Control Panel\\Desktop", "ScreenSaveUsePassword",
                                                 *GetParam().value)
                        .ok());
    }
    // Only the text "1" and the number 1 turn it on; "0", empty text, the number 0 and an absent
    // value all read as off.
    EXPECT_EQ(system_password_on(), GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SystemPassword,
    testing::Values(PasswordOption{"text_1", platform::RegValue::string("1"), true},
                    PasswordOption{"text_0", platform::RegValue::string("0"), false},
                    PasswordOption{"empty_text", platform::RegValue::string(""), false},
                    PasswordOption{"dword_1", platform::RegValue::number(1), true},
                    PasswordOption{"dword_0", platform::RegValue::number(0), false},
                    PasswordOption{"missing", std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers read back padded and cut to three digits, so 1 gives "001" and 1234 gives "123"; a
// 255-character string reads as empty while 254 fits; an unknown root such as 1, or a missing key,
// also gives empty.
TEST(RegistryValue, DwordsArePaddedThenCutAndStrangeRootsGiveNothing) {
    test::TempHome home;
    const std::pair<const char*, platform::RegValue> values[] = {
        {"one", platform::RegValue::number(1)},
        {"big", platform::RegValue::number(1234)},
        {"long", platform::RegValue::string(std::string(255, 'x'))},
        {"fits", platform::RegValue::string(std::string(254, 'x'))}};
    for (const auto& [name, value] : values) {
        ASSERT_TRUE(
            platform::set_registry_value(platform::Hive::CurrentUser, "K", name, value).ok());
    }
    EXPECT_EQ(read_registry_value(hkey_current_user, "K", "one"), "001");
    EXPECT_EQ(read_registry_value(hkey_current_user, "K", "big"), "123");
    EXPECT_EQ(read_registry_value(hkey_current_user, "K", "long"), "");
    EXPECT_EQ(read_registry_value(hkey_current_user, "K", "fits").size(), 254u);
    EXPECT_EQ(read_registry_value(1, "K", "one"), "");
    EXPECT_EQ(read_registry_value(hkey_current_user, "Missing", "one"), "");
}

}  // namespace
}  // namespace corvala
