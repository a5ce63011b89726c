// Users' stored data in fixed vectors: a change of a build constant or of a
// file format that would make existing settings, passwords or lists
// unreadable fails here.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/file_io.h"
#include "platform/core/registry.h"
#include "saver/settings/list_files.h"
#include "saver/settings/password_scrambler.h"
#include "saver/settings/settings.h"
#include "saver/startup/load_settings.h"
#include "tests/startup/fresh_startup_test.h"

namespace corvala {
namespace {

// The scrambled text is fixed: a change in the scrambler's alphabets or key makes this pair
// differ, and existing stored passwords would no longer read.
const std::string known_password = "Snow 2024! Caf\xc3\xa9 \xe2\x82\xac";
const std::string known_scrambled = "rhezwgenylygistmumymtjqdwnrbpstjds";

// The exact bytes of a saved hive: a header line, a blank line, the section, each key in save
// order with CRLF endings, and misc holding the scrambled password.
const std::string known_hive =
    "Windows Registry Editor Version 5.00\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Tarnix Corvala Screen Saver\\Config]\r\n"
    "\"install_path\"=\"/opt/corvala\"\r\n"
    "\"run_once\"=\"1\"\r\n"
    "\"frame_rate\"=\"50\"\r\n"
    "\"save_as_wallpaper\"=\"1\"\r\n"
    "\"scroller_active\"=\"0\"\r\n"
    "\"scroller_delay\"=\"-3\"\r\n"
    "\"audio_seconds\"=\"30\"\r\n"
    "\"show_time\"=\"0\"\r\n"
    "\"cycle_speed_value\"=\"4\"\r\n"
    "\"object_frequency\"=\"12\"\r\n"
    "\"audio_on\"=\"0\"\r\n"
    "\"misc\"=\"" +
    known_scrambled + "\"\r\n";

// Quoting rules pinned here: a doubled quote stands for one quote inside quoted text, a quoted
// comma stays part of the entry, and quotes keep leading spaces.
const std::string caption_file =
    "Welcome\r\n"
    "Caf\xc3\xa9 \xe2\x82\xac\r\n"
    "\"\"\"quoted\"\", comma\"\r\n"
    "\"  lead\"\r\n";

using StoredFormats = test::FreshStartupTest;

TEST(StoredPassword, KnownPasswordHasItsStoredText) {
    EXPECT_EQ(scrambled_form(known_password), known_scrambled);
    EXPECT_EQ(unscrambled_form(known_scrambled), known_password);
}

// The load adds the trailing slash to the install path, and a save straight after the load must
// rewrite the file byte for byte, with nothing reordered or reformatted.
TEST_F(StoredFormats, KnownHiveReadsBackAndIsWrittenBackByteForByte) {
    const std::string path = platform::hive_file_path(platform::Hive::CurrentUser);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(platform::write_file_atomically(path, known_hive).ok());
    load_settings(held_, environment_);
    const Settings& s = held_.settings;
    EXPECT_EQ(s.install_path, "/opt/corvala/");
    EXPECT_EQ(s.run_once, 1);
    EXPECT_EQ(s.frame_rate, 50);
    EXPECT_EQ(s.save_as_wallpaper, 1);
    EXPECT_EQ(s.scroller_active, 0);
    EXPECT_EQ(s.scroller_delay, -3);
    EXPECT_EQ(s.audio_seconds, 30);
    EXPECT_EQ(s.show_time, "0");
    EXPECT_EQ(s.cycle_speed_value, 4);
    EXPECT_EQ(s.object_frequency, 12);
    EXPECT_EQ(s.audio_on, "0");
    EXPECT_EQ(held_.password, known_password);

    ASSERT_TRUE(save_settings(held_).ok());
    EXPECT_EQ(platform::read_whole_file(path), known_hive);
}

// One save of every value: the keys reach the store in the order they
// always have.
TEST_F(StoredFormats, ASaveOfEveryValueWritesTheKnownHive) {
    const std::string path = platform::hive_file_path(platform::Hive::CurrentUser);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(platform::write_file_atomically(path, known_hive).ok());
    // held_ takes every value from the full hive; cutting the file just before frame_rate leaves
    // only install_path and run_once for the fresh load.
    load_settings(held_, environment_);
    ASSERT_TRUE(
        platform::write_file_atomically(path, known_hive.substr(0, known_hive.find("\"frame_rate")))
            .ok());
    HeldSettings fresh;
    load_settings(fresh, environment_);
    // Copying every value into fresh, then saving, makes it write each key after run_once, and the
    // result must equal the known hive.
    fresh.settings = held_.settings;
    fresh.password = held_.password;
    ASSERT_TRUE(save_settings(fresh).ok());
    EXPECT_EQ(platform::read_whole_file(path), known_hive);
}

TEST_F(StoredFormats, KnownListsReadBackAndAreWrittenBackByteForByte) {
    ASSERT_TRUE(
        platform::write_file_atomically(caption_file_path(environment_), caption_file).ok());
    // Reading strips the quoting and the CRLF endings, and saving the same entries must give back
    // the original bytes.
    const auto captions = load_captions(lists_, environment_);
    EXPECT_EQ(captions, (std::vector<std::string>{"Welcome", "Caf\xc3\xa9 \xe2\x82\xac",
                                                  "\"quoted\", comma", "  lead"}));
    ASSERT_TRUE(save_captions(lists_, environment_, captions).ok());
    EXPECT_EQ(platform::read_whole_file(caption_file_path(environment_)), caption_file);

    // The tune's folder name holds a comma and a non-ASCII letter, so its entry is written quoted;
    // the file is created so the entry names a real file.
    const std::string tune = home_.root() + "/Caf\xc3\xa9, tunes/one.mid";
    std::filesystem::create_directories(std::filesystem::path(tune).parent_path());
    ASSERT_TRUE(platform::write_file_atomically(tune, "MThd").ok());
    const std::string audio_file = "\"" + tune + "\"\r\n";
    ASSERT_TRUE(platform::write_file_atomically(audio_file_path(environment_), audio_file).ok());
    const auto audio = load_audio_list(lists_, environment_);
    // Loading fills lists_.audio_list with the unquoted path.
    EXPECT_EQ(lists_.audio_list, (std::vector<std::string>{tune}));
    ASSERT_TRUE(save_audio_list(lists_, environment_, audio).ok());
    EXPECT_EQ(platform::read_whole_file(audio_file_path(environment_)), audio_file);
}

}  // namespace
}  // namespace corvala
