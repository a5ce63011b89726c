// Windows-1252 conversion: every byte survives a round trip, and characters
// the code page lacks become '?'.
#include "platform/core/text_codec.h"

#include <gtest/gtest.h>

namespace corvala::platform {
namespace {

TEST(TextCodec, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(all)), all);
}

TEST(TextCodec, MapsTheWindowsRowAndReplacesTheRest) {
    EXPECT_EQ(cp1252_to_utf8("\x80\xe9"), "\xe2\x82\xac\xc3\xa9");
    EXPECT_EQ(utf8_to_cp1252("\xe2\x82\xac\xc3\xa9"), "\x80\xe9");
    EXPECT_EQ(utf8_to_cp1252("\xe6\x97\xa5x"), "?x");
    EXPECT_EQ(utf8_to_cp1252("\xff\xfe"), "??");
    EXPECT_TRUE(fits_cp1252("na\xc3\xafve \xe2\x82\xac"));
    EXPECT_FALSE(fits_cp1252("\xe6\x97\xa5"));
}

}  // namespace
}  // namespace corvala::platform
