// The hive files: values survive a round trip, foreign and malformed lines
// survive a write, and a broken file never loses the values that parse.
#include "platform/core/registry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/file_io.h"
#include "platform/core/settings_store.h"
#include "platform/core/user_folders.h"
#include "tests/platform/utf16le.h"
#include "tests/support/temp_home.h"

namespace corvala::platform {
namespace {

TEST(RegistryHive, ReadsStringsAndDwordsWithoutRegardToCase) {
    const auto hive = RegistryHive::parse(
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"
        "\"ScreenSaveUsePassword\"=dword:00000001\r\n"
        "\"Wallpaper\"=\"C:\\\\pic \\\"one\\\".bmp\"\r\n");
    const auto* flag =
        hive.find("hkey_current_user\\control panel\\desktop", "screensaveusepassword");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->kind, RegValue::Kind::Dword);
    EXPECT_EQ(flag->dword, 1u);
    EXPECT_EQ(hive.find("HKEY_CURRENT_USER\\Control Panel\\Desktop", "Wallpaper")->text,
              "C:\\pic \"one\".bmp");
}

// Lines it cannot parse must come back unchanged in serialize(): the hex value, the unquoted text
// and the malformed dword. The hex value is still found, with text holding the raw "hex:01,02".
TEST(RegistryHive, KeepsLinesItCannotReadAcrossAWrite) {
    const std::string original =
        "[HKEY_CURRENT_USER\\K]\r\n"
        "\"bin\"=hex:01,02\r\n"
        "garbage without quotes\r\n"
        "\"bad dword\"=dword:xyz\r\n"
        "\"good\"=\"1\"\r\n";
    auto hive = RegistryHive::parse(original);
    hive.set("HKEY_CURRENT_USER\\K", "new", RegValue::string("v"));
    const auto again = RegistryHive::parse(hive.serialize());
    EXPECT_EQ(again.find("HKEY_CURRENT_USER\\K", "good")->text, "1");
    EXPECT_EQ(again.find("HKEY_CURRENT_USER\\K", "new")->text, "v");
    EXPECT_EQ(again.find("HKEY_CURRENT_USER\\K", "bin")->text, "hex:01,02");
    EXPECT_NE(again.serialize().find("garbage without quotes"), std::string::npos);
    EXPECT_NE(again.serialize().find("dword:xyz"), std::string::npos);
}

TEST(RegistryHive, SurvivesBinaryAndTruncatedInput) {
    std::string junk;
    // Because 131 is odd, (i * 131) % 256 hits every byte value once in each run of 256, so the
    // 4096 bytes hold each value 16 times.
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 131) % 256);
    const std::string truncated = "[HKEY_CURRENT_USER\\K]\r\n\"a\"=\"1\"\r\n\"b\"=\"unterminated";
    // Parsing the junk, serializing it and parsing again must finish without failing. The results
    // are not checked.
    for (const auto& bytes : {junk, truncated}) {
        const auto hive = RegistryHive::parse(bytes);
        RegistryHive::parse(hive.serialize());
    }
    // Values before the cut still parse. The value whose quote never closes is not found at all.
    EXPECT_EQ(RegistryHive::parse(truncated).find("HKEY_CURRENT_USER\\K", "a")->text, "1");
    EXPECT_EQ(RegistryHive::parse(truncated).find("HKEY_CURRENT_USER\\K", "b"), nullptr);
}

// TempHome points the store at a temporary home. A missing setting gives the passed default.
TEST(SettingsStore, RoundTripsTextAndKeepsOtherValues) {
    test::TempHome home;
    ASSERT_TRUE(set_registry_value(Hive::CurrentUser, "Control Panel\\Desktop",
                                   "ScreenSaveUsePassword", RegValue::number(1))
                    .ok());
    EXPECT_EQ(get_setting("App", "Config", "missing", "dflt"), "dflt");
    // The text holds multi-byte UTF-8 sequences. The file check below shows these bytes are stored
    // exactly, not re-encoded.
    ASSERT_TRUE(save_setting("App", "Config", "text", "Caf\xc3\xa9 \xe2\x82\xac 5").ok());
    EXPECT_EQ(get_setting("App", "Config", "text", ""), "Caf\xc3\xa9 \xe2\x82\xac 5");
    const auto bytes = read_whole_file(hive_file_path(Hive::CurrentUser));
    ASSERT_TRUE(bytes);
    EXPECT_NE(bytes->find("Caf\xc3\xa9 \xe2\x82\xac 5"), std::string::npos) << "stored as UTF-8";
    EXPECT_EQ(
        registry_value(Hive::CurrentUser, "Control Panel\\Desktop", "ScreenSaveUsePassword")->dword,
        1u);
}

// With the hive's folder set to owner read and execute only, writing a new file there should fail.
TEST(SettingsStore, AFailedWriteLeavesTheOldFile) {
    test::TempHome home;
    ASSERT_TRUE(save_setting("App", "Config", "kept", "yes").ok());
    const auto folder = std::filesystem::path(hive_file_path(Hive::CurrentUser)).parent_path();
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool written = save_setting("App", "Config", "other", "x").ok();
    // Write permission is restored before the checks, so the kept value can be read and the home
    // can be removed.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    // Root is not stopped by permission bits, so only other users expect the save to fail.
    if (::geteuid() != 0) {
        EXPECT_FALSE(written);
    }
    EXPECT_EQ(get_setting("App", "Config", "kept", ""), "yes");
}

}  // namespace
}  // namespace corvala::platform

namespace corvala::platform {
namespace {

// Each form must parse to "v"="1" under HKEY_CURRENT_USER\K.
struct HandEdited {
    const char* name;
    std::string bytes;
};

void PrintTo(const HandEdited& c, std::ostream* os) { *os << c.name; }

class HandEditedHive : public testing::TestWithParam<HandEdited> {};

// What a person editing the file, or the registry editor exporting it, may
// leave: each form holds "v"="1" under the key K.
TEST_P(HandEditedHive, ReadsTheValue) {
    const auto hive = RegistryHive::parse(GetParam().bytes);
    const RegValue* value = hive.find("HKEY_CURRENT_USER\\K", "v");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text, "1");
}

using test::utf16le;

// The forms are: a UTF-8 byte-order mark; CR-only and LF-only line ends (the latter with a
// REGEDIT4 header and no final newline); blanks and tabs around the equals sign and inside the key
// brackets; and UTF-16LE with and without the FF FE mark.
INSTANTIATE_TEST_SUITE_P(
    Forms, HandEditedHive,
    testing::Values(
        HandEdited{"byte_order_mark", "\xef\xbb\xbf[HKEY_CURRENT_USER\\K]\r\n\"v\"=\"1\"\r\n"},
        HandEdited{"cr_only",
                   "Windows Registry Editor Version 5.00\r[HKEY_CURRENT_USER\\K]\r\"v\"=\"1\"\r"},
        HandEdited{"lf_only", "REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n\"v\"=\"1\""},
        HandEdited{"blanks_around_equals", "[HKEY_CURRENT_USER\\K]\n  \"v\"  =\t\"1\"  \n"},
        HandEdited{"blanks_around_key", "  [ HKEY_CURRENT_USER\\K\t]  \n\"v\"=\"1\"\n"},
        HandEdited{"utf16_with_mark",
                   "\xff\xfe" + utf16le("Windows Registry Editor Version 5.00\r\n"
                                        "\r\n[HKEY_CURRENT_USER\\K]\r\n\"v\"=\"1\"\r\n")},
        HandEdited{"utf16_without_mark", utf16le("[HKEY_CURRENT_USER\\K]\r\n\"v\"=\"1\"\r\n")}),
    [](const auto& info) { return std::string(info.param.name); });

// The hand-written file has ';' comments, another program's key and a Windows-1252 byte in "old".
// One save must keep all of them.
TEST(RegistryHive, CommentsAndUnknownKeysSurviveASave) {
    test::TempHome home;
    const std::string path = hive_file_path(Hive::CurrentUser);
    // The folder is created before writing the hive file directly.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(write_file_atomically(path,
                                      "; settings kept by hand\n"
                                      "[HKEY_CURRENT_USER\\Other Program]\n"
                                      "; its own comment\n"
                                      "\"size\"=dword:00000010\n"
                                      "[HKEY_CURRENT_USER\\Software\\App\\Config]\n"
                                      "\"old\"=\"Caf\xe9\"\n")
                    .ok());
    ASSERT_TRUE(save_setting("App", "Config", "new", "\xe6\x97\xa5").ok());
    const std::string saved = *read_whole_file(path);
    EXPECT_NE(saved.find("; settings kept by hand"), std::string::npos);
    EXPECT_NE(saved.find("; its own comment"), std::string::npos);
    // dword values are hexadecimal, so 00000010 reads as 16.
    EXPECT_EQ(registry_value(Hive::CurrentUser, "Other Program", "size")->dword, 16u);
    EXPECT_EQ(get_setting("App", "Config", "old", ""), "Caf\xc3\xa9")
        << "Windows-1252 read as before";
    EXPECT_EQ(get_setting("App", "Config", "new", ""), "\xe6\x97\xa5");
}

// 100000 keys make a parse that rescans earlier keys far slower. There is no timer here, so only
// the run's time limit would show it. The lookup also checks that case is ignored, for "key" and
// "V".
TEST(RegistryHive, ParsingIsLinearInTheNumberOfKeys) {
    std::string text;
    for (int i = 0; i < 100000; ++i) {
        text += "[HKEY_CURRENT_USER\\Key " + std::to_string(i) + "]\r\n\"v\"=\"" +
                std::to_string(i) + "\"\r\n";
    }
    const auto hive = RegistryHive::parse(text);
    EXPECT_EQ(hive.find("HKEY_CURRENT_USER\\key 99999", "V")->text, "99999");
    EXPECT_EQ(RegistryHive::parse(hive.serialize()).find("HKEY_CURRENT_USER\\Key 0", "v")->text,
              "0");
}

// A null variable field means that variable is unset. A null hive means no user hive path, so an
// empty string is expected. problem is the expected user_folders_problem() text, empty when the
// folders are known.
struct Environment {
    const char* name;
    const char* home;
    const char* config_home;
    const char* data_home;
    const char* config_dirs;
    const char* hive;  // nullptr: unknown
    const char* machine_hive;
    bool known;
    const char* problem;
};

void PrintTo(const Environment& c, std::ostream* os) { *os << c.name; }

class UserFolders : public testing::TestWithParam<Environment> {};

TEST_P(UserFolders, FollowTheXdgRules) {
    test::TempHome home;
    // Sets the variable when a value is given and unsets it for nullptr, so every case starts from
    // exactly the four listed variables.
    const auto set = [](const char* name, const char* value) {
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    };
    set("HOME", GetParam().home);
    set("XDG_CONFIG_HOME", GetParam().config_home);
    set("XDG_DATA_HOME", GetParam().data_home);
    set("XDG_CONFIG_DIRS", GetParam().config_dirs);
    EXPECT_EQ(hive_file_path(Hive::CurrentUser), GetParam().hive ? GetParam().hive : "");
    EXPECT_EQ(hive_file_path(Hive::LocalMachine), GetParam().machine_hive);
    EXPECT_EQ(user_folders_known(), GetParam().known);
    EXPECT_EQ(user_folders_problem(), GetParam().problem);
    // Without a user hive path, saving must fail rather than write somewhere else.
    if (!GetParam().hive) {
        EXPECT_FALSE(save_setting("App", "Config", "k", "v").ok());
    }
}

// In xdg_folders, "rel:/x:/y" skips the relative "rel" and uses /x for the machine hive. In
// relative_xdg_ignored, every relative value falls back to HOME/.config and /etc/xdg. In
// data_home_missing, XDG_CONFIG_HOME alone gives a user hive, but the folders are still not known
// because HOME is unset.
INSTANTIATE_TEST_SUITE_P(
    Environments, UserFolders,
    testing::Values(Environment{"home_only", "/h", nullptr, nullptr, nullptr,
                                "/h/.config/corvala-screensaver/HKEY_CURRENT_USER.reg",
                                "/etc/xdg/corvala-screensaver/HKEY_LOCAL_MACHINE.reg", true, ""},
                    Environment{"xdg_folders", "/h", "/c", "/d", "rel:/x:/y",
                                "/c/corvala-screensaver/HKEY_CURRENT_USER.reg",
                                "/x/corvala-screensaver/HKEY_LOCAL_MACHINE.reg", true, ""},
                    Environment{"relative_xdg_ignored", "/h", "c", "d", "etc",
                                "/h/.config/corvala-screensaver/HKEY_CURRENT_USER.reg",
                                "/etc/xdg/corvala-screensaver/HKEY_LOCAL_MACHINE.reg", true, ""},
                    Environment{"nothing_set", nullptr, nullptr, nullptr, nullptr, nullptr,
                                "/etc/xdg/corvala-screensaver/HKEY_LOCAL_MACHINE.reg", false,
                                "HOME is not set"},
                    Environment{"relative_home", "home", nullptr, nullptr, nullptr, nullptr,
                                "/etc/xdg/corvala-screensaver/HKEY_LOCAL_MACHINE.reg", false,
                                "HOME is \"home\", which is not an absolute path"},
                    Environment{"data_home_missing", nullptr, "/c", nullptr, nullptr,
                                "/c/corvala-screensaver/HKEY_CURRENT_USER.reg",
                                "/etc/xdg/corvala-screensaver/HKEY_LOCAL_MACHINE.reg", false,
                                "HOME is not set"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvala::platform

namespace corvala::platform {
namespace {

// refused marks values that save_setting must reject.
struct StoredValue {
    const char* name;
    std::string text;
    bool refused;
};

void PrintTo(const StoredValue& c, std::ostream* os) { *os << c.name; }

class StoredValues : public testing::TestWithParam<StoredValue> {};

// Every value reads back equal, or the write is refused with the reason and
// the file stays as it was; a line break would cut the value's line in two.
TEST_P(StoredValues, ReadBackEqualOrAreRefused) {
    test::TempHome home;
    ASSERT_TRUE(save_setting("App", "Config", "v", "before").ok());
    // A second value is saved after "v", so the test can show that a refused write leaves other
    // values alone.
    ASSERT_TRUE(save_setting("App", "Config", "after", "kept").ok());
    const FileResult result = save_setting("App", "Config", "v", GetParam().text);
    // A refusal must name the hive file, quote the value name as "v" in its reason, and leave the
    // earlier value.
    if (GetParam().refused) {
        EXPECT_EQ(result.path, hive_file_path(Hive::CurrentUser));
        EXPECT_NE(result.reason.find("\"v\""), std::string::npos) << result.reason;
        EXPECT_EQ(get_setting("App", "Config", "v", ""), "before");
    } else {
        ASSERT_TRUE(result.ok()) << result.reason;
        EXPECT_EQ(get_setting("App", "Config", "v", ""), GetParam().text);
    }
    EXPECT_EQ(get_setting("App", "Config", "after", ""), "kept");
}

INSTANTIATE_TEST_SUITE_P(Texts, StoredValues,
                         testing::Values(StoredValue{"line_feed", "/opt/a\nb", true},
                                         StoredValue{"carriage_return", "/opt/a\rb", true},
                                         StoredValue{"crlf_at_the_end", "/opt/a\r\n", true},
                                         StoredValue{"not_utf8",
                                                     "/opt/Gr\xf6\xdf"
                                                     "e",
                                                     true},
                                         StoredValue{"nul", std::string("a\0b", 3), false},
                                         StoredValue{"tabs", "\ta\tb\t", false},
                                         StoredValue{"blanks", "  a b  ", false},
                                         StoredValue{"quotes", "\"a\" \"\"", false},
                                         StoredValue{"backslashes", "C:\\new\\\\x\\", false},
                                         StoredValue{"backslash_quote", "a\\\"b\\", false},
                                         StoredValue{"reg_syntax", "[K]\"x\"=dword:1;", false},
                                         StoredValue{"empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvala::platform
