// Reading stored text: UTF-8 as it stands, older Windows-1252 lines exactly as
// they always read, byte-order marks and UTF-16 as their text.
#include "platform/core/stored_text.h"

#include <gtest/gtest.h>

#include "tests/platform/utf16le.h"

namespace corvala::platform {
namespace {

struct Decoding {
    const char* name;
    std::string bytes;
    std::string text;
};

void PrintTo(const Decoding& c, std::ostream* os) { *os << c.name; }

class StoredText : public testing::TestWithParam<Decoding> {};

TEST_P(StoredText, DecodesToUtf8) {
    EXPECT_EQ(decode_stored_text(GetParam().bytes), GetParam().text);
}

using test::utf16le;

INSTANTIATE_TEST_SUITE_P(
    Files, StoredText,
    testing::Values(
        Decoding{"utf8",
                 "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xe6\x97\xa5 \xf0\x9f\x98\x80",
                 "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xe6\x97\xa5 \xf0\x9f\x98\x80"},
        // Pins the earlier version's form: "Café € 5" in Windows-1252.
        Decoding{"windows_1252", "Caf\xe9 \x80 5", "Caf\xc3\xa9 \xe2\x82\xac 5"},
        Decoding{"each_line_by_itself", "Caf\xe9\r\nCaf\xc3\xa9\rx\n",
                 "Caf\xc3\xa9\r\nCaf\xc3\xa9\rx\n"},
        Decoding{"utf8_mark_dropped", "\xef\xbb\xbf[K]", "[K]"},
        Decoding{"utf16le_with_mark", "\xff\xfe" + utf16le("[K]\r\n") + std::string("\x1f\x04", 2),
                 "[K]\r\n\xd0\x9f"},
        Decoding{"utf16le_without_mark", utf16le("[K]"), "[K]"},
        Decoding{"utf16be_with_mark", std::string("\xfe\xff\0[\x04\x1f", 6), "[\xd0\x9f"},
        Decoding{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvala::platform
