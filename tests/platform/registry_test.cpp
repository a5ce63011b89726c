// The hive files: values survive a round trip, foreign and malformed lines
// survive a write, and a broken file never loses the values that parse.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/file_io.h"
#include "platform/registry.h"
#include "platform/settings_store.h"
#include "tests/support/temp_home.h"

namespace corvala::platform {
namespace {

TEST(RegistryHive, ReadsStringsAndDwordsWithoutRegardToCase) {
    const auto hive = RegistryHive::parse(
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"
        "\"ScreenSaveUsePassword\"=dword:00000001\r\n"
        "\"Wallpaper\"=\"C:\\\\pic \\\"one\\\".bmp\"\r\n");
    const auto* flag = hive.find("hkey_current_user\\control panel\\desktop", "screensaveusepassword");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->kind, RegValue::Kind::Dword);
    EXPECT_EQ(flag->dword, 1u);
    EXPECT_EQ(hive.find("HKEY_CURRENT_USER\\Control Panel\\Desktop", "Wallpaper")->text,
              "C:\\pic \"one\".bmp");
}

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
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 131) % 256);
    const std::string truncated = "[HKEY_CURRENT_USER\\K]\r\n\"a\"=\"1\"\r\n\"b\"=\"unterminated";
    for (const auto& bytes : {junk, truncated}) {
        const auto hive = RegistryHive::parse(bytes);
        RegistryHive::parse(hive.serialize());
    }
    EXPECT_EQ(RegistryHive::parse(truncated).find("HKEY_CURRENT_USER\\K", "a")->text, "1");
    EXPECT_EQ(RegistryHive::parse(truncated).find("HKEY_CURRENT_USER\\K", "b"), nullptr);
}

TEST(SettingsStore, RoundTripsWindowsTextAndKeepsOtherValues) {
    test::TempHome home;
    ASSERT_TRUE(set_registry_value(Hive::CurrentUser, "Control Panel\\Desktop",
                                   "ScreenSaveUsePassword", RegValue::number(1))
                    .ok());
    EXPECT_EQ(get_setting("App", "Config", "missing", "dflt"), "dflt");
    ASSERT_TRUE(save_setting("App", "Config", "text", "Caf\xc3\xa9 \xe2\x82\xac 5").ok());
    EXPECT_EQ(get_setting("App", "Config", "text", ""), "Caf\xc3\xa9 \xe2\x82\xac 5");
    const auto bytes = read_whole_file(hive_file_path(Hive::CurrentUser));
    ASSERT_TRUE(bytes);
    EXPECT_NE(bytes->find("Caf\xe9 \x80 5"), std::string::npos) << "stored as Windows-1252";
    EXPECT_EQ(registry_value(Hive::CurrentUser, "Control Panel\\Desktop", "ScreenSaveUsePassword")
                  ->dword,
              1u);
}

TEST(SettingsStore, AFailedWriteLeavesTheOldFile) {
    test::TempHome home;
    ASSERT_TRUE(save_setting("App", "Config", "kept", "yes").ok());
    const auto folder = std::filesystem::path(hive_file_path(Hive::CurrentUser)).parent_path();
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    const bool written = save_setting("App", "Config", "other", "x").ok();
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    if (::geteuid() != 0) {
        EXPECT_FALSE(written);
    }
    EXPECT_EQ(get_setting("App", "Config", "kept", ""), "yes");
}

}  // namespace
}  // namespace corvala::platform
