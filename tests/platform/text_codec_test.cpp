// The one reading of UTF-8, whoever asks: what is UTF-8, what it gives in
// Windows-1252, and how stored bytes read. A malformed sequence is never
// taken for the character it spells, and every byte of it counts.
#include "platform/core/text_codec.h"

#include <gtest/gtest.h>

namespace corvala::platform {
namespace {

struct Decoding {
    const char* name;
    std::string bytes;
    bool utf8;
    std::string cp1252;  // utf8_to_cp1252
    bool fits;
    std::string text;  // utf8_or_cp1252
};

void PrintTo(const Decoding& c, std::ostream* os) { *os << c.name; }

class TextCodec : public testing::TestWithParam<Decoding> {};

TEST_P(TextCodec, EveryReaderAgrees) {
    const Decoding& c = GetParam();
    EXPECT_EQ(is_utf8(c.bytes), c.utf8);
    EXPECT_EQ(utf8_to_cp1252(c.bytes), c.cp1252);
    EXPECT_EQ(fits_cp1252(c.bytes), c.fits);
    EXPECT_EQ(utf8_or_cp1252(c.bytes), c.text);
}

Decoding well_formed(const char* name, std::string bytes, std::string cp1252, bool fits) {
    return {name, bytes, true, std::move(cp1252), fits, bytes};
}

// Malformed bytes are no text of their own: each byte becomes '?' in
// Windows-1252, and stored bytes read as Windows-1252.
Decoding malformed(const char* name, std::string bytes, std::string text) {
    return {name, bytes, false, std::string(bytes.size(), '?'), false, std::move(text)};
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, TextCodec,
    testing::Values(
        well_formed("ascii", "a/b", "a/b", true), well_formed("empty", "", "", true),
        well_formed("latin_and_euro", "na\xc3\xafve \xe2\x82\xac", "na\xefve \x80", true),
        well_formed("outside_windows_1252", "\xe6\x97\xa5x", "?x", false),
        well_formed("four_bytes", "\xf0\x9f\x98\x80", "?", false),
        well_formed("last_before_surrogates", "\xed\x9f\xbf", "?", false),
        well_formed("highest_code_point", "\xf4\x8f\xbf\xbf", "?", false),
        well_formed("byte_order_mark_is_a_character", "\xef\xbb\xbfx", "?x", false),
        malformed("overlong_slash", "\xc0\xaf", "\xc3\x80\xc2\xaf"),
        malformed("overlong_nul", "\xc0\x80", "\xc3\x80\xe2\x82\xac"),
        malformed("overlong_three_bytes", "\xe0\x80\xaf", "\xc3\xa0\xe2\x82\xac\xc2\xaf"),
        malformed("overlong_four_bytes", "\xf0\x80\x80\xaf",
                  "\xc3\xb0\xe2\x82\xac\xe2\x82\xac\xc2\xaf"),
        malformed("surrogate", "\xed\xa0\x80", "\xc3\xad\xc2\xa0\xe2\x82\xac"),
        malformed("past_10ffff", "\xf4\x90\x80\x80", "\xc3\xb4\xc2\x90\xe2\x82\xac\xe2\x82\xac"),
        malformed("past_any_plane", "\xf7\xbf\xbf\xbf", "\xc3\xb7\xc2\xbf\xc2\xbf\xc2\xbf"),
        malformed("cut_off_at_the_end", "\xe2\x82", "\xc3\xa2\xe2\x80\x9a"),
        malformed("lone_continuation", "\x80", "\xe2\x82\xac"),
        malformed("never_in_utf8", "\xff\xfe", "\xc3\xbf\xc3\xbe"),
        Decoding{"cut_off_before_ascii", "\xe2\x82x", false, "??x", false,
                 "\xc3\xa2\xe2\x80\x9ax"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Windows1252, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string text = cp1252_to_utf8(all);
    EXPECT_TRUE(is_utf8(text));
    EXPECT_TRUE(fits_cp1252(text));
    EXPECT_EQ(utf8_to_cp1252(text), all);
}

// The row where Windows-1252 differs from Latin-1, its five undefined codes,
// and the ends of the table, both ways.
TEST(Windows1252, MapsTheWindowsRow) {
    const std::pair<std::string, std::string> pairs[] = {
        {std::string(1, '\0'), std::string(1, '\0')},
        {"\x80", "\xe2\x82\xac"},
        {"\x81\x8d\x8f\x90\x9d", "\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d"},
        {"\x9f", "\xc5\xb8"},
        {"\xa0\xe9\xff", "\xc2\xa0\xc3\xa9\xc3\xbf"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(cp1252_to_utf8(bytes), text);
        EXPECT_EQ(utf8_to_cp1252(text), bytes);
    }
}

}  // namespace
}  // namespace corvala::platform
