// What the entry procedure reads from its command line.
#include "saver/settings/command_line.h"

#include <gtest/gtest.h>

namespace corvala {
namespace {

// The mode is the first two characters uppercased: "/c:1234" gives "/C", "-s" gives "-S", a lone
// "x" gives "X", and an empty line gives "/C".
TEST(CommandLine, OnlyTheFirstTwoCharactersChooseTheMode) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "/C"},        {"/s", "/S"}, {"/S", "/S"},      {"/S more text", "/S"},
        {"/c:1234", "/C"}, {"-s", "-S"}, {"/p 1234", "/P"}, {"/a 99", "/A"},
        {"x", "X"}};
    for (const auto& [arguments, mode] : cases)
        EXPECT_EQ(command_mode(arguments), mode) << arguments;
}

// The number after "/p " is rounded half to even (2.5 gives 2, 3.5 gives 4) and reading stops at
// junk; "/p:1234" and anything outside the int32 range give 0.
TEST(CommandLine, HostHandleIsReadLeniently) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"/p 1234", 1234},    {"/P", 0},
        {"/p:1234", 0},       {"/P   77 junk", 77},
        {"/P 2.5", 2},        {"/P 3.5", 4},
        {"/P -12", -12},      {"/P 2147483647", 2147483647},
        {"/P 2147483648", 0}, {"/P 99999999999999999999999", 0},
        {"/P 1e400", 0}};
    for (const auto& [arguments, handle] : cases) {
        EXPECT_EQ(host_handle_from(arguments), handle) << arguments;
    }
}

// An empty folder becomes "/" and an existing separator is never doubled.
TEST(CommandLine, FoldersGetOneTrailingSeparator) {
    EXPECT_EQ(with_trailing_separator("/"), "/");
    EXPECT_EQ(with_trailing_separator("/opt/corvala"), "/opt/corvala/");
    EXPECT_EQ(with_trailing_separator("/opt/corvala/"), "/opt/corvala/");
    EXPECT_EQ(with_trailing_separator(""), "/");
}

}  // namespace
}  // namespace corvala
