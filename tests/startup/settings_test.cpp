// Loading, saving and the first run, on a temporary home.
#include "saver/settings/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "corvala_build_settings.h"
#include "platform/core/file_io.h"
#include "platform/core/registry.h"
#include "platform/core/settings_store.h"
#include "platform/core/windows_folder.h"
#include "platform/desktop/message_box.h"
#include "saver/settings/list_files.h"
#include "saver/startup/load_settings.h"
#include "tests/startup/fresh_startup_test.h"
#include "tests/support/temp_home.h"

namespace corvala {
namespace {

class SettingsTest : public test::FreshStartupTest {
  protected:
    static std::string stored(const char* key) {
        return platform::get_setting(settings_app_name, settings_section, key, "<none>");
    }
    static void store(const char* key, const char* value) {
        ASSERT_TRUE(platform::save_setting(settings_app_name, settings_section, key, value).ok());
    }
};

// On a first run, an install path given without a slash gains one, run_once becomes 1 both in
// memory and in the store, every field takes its default, the password is empty and both default
// lists are written.
TEST_F(SettingsTest, FirstRunWritesTheDefaultListsAndEveryDefault) {
    home_.install_at("/opt/corvala");
    load_settings(held_, environment_);
    const Settings& s = held_.settings;
    EXPECT_EQ(s.install_path, "/opt/corvala/");
    EXPECT_EQ(s.run_once, 1);
    EXPECT_EQ(stored("run_once"), "1");
    EXPECT_EQ(s.frame_rate, 35);
    EXPECT_EQ(s.save_as_wallpaper, 0);
    EXPECT_EQ(s.scroller_delay, 9);
    EXPECT_EQ(s.scroller_active, 1);
    EXPECT_EQ(s.show_time, "1");
    EXPECT_EQ(s.audio_seconds, 2);
    EXPECT_EQ(s.cycle_speed_value, 7);
    EXPECT_EQ(s.object_frequency, 8);
    EXPECT_EQ(s.audio_on, "1");
    EXPECT_EQ(held_.password, "");

    const auto captions = platform::read_whole_file(caption_file_path(environment_));
    EXPECT_EQ(captions,
              "Welcome To Corvala Screen Saver!\r\n"
              "You can adjust the frame rate and how often to have it snow.\r\n");
    const auto audio = platform::read_whole_file(audio_file_path(environment_));
    ASSERT_TRUE(audio);
    // Ten newline characters mean ten entries, each ending in CRLF.
    EXPECT_EQ(std::count(audio->begin(), audio->end(), '\n'), 10);
    // rfind with a start of 0 is a starts-with test: the first audio entry is the install path
    // joined to a tune file name.
    EXPECT_EQ(audio->rfind("/opt/corvala/jingle_bells.mid\r\n", 0), 0u);
}

// A list file that exists is the user's, even an empty one.
TEST_F(SettingsTest, RunOnceOtherThanOneWritesOnlyTheListsThatAreMissing) {
    home_.install_at("/opt/corvala/");
    // A run_once of 2 still counts as a first run, so the missing audio list is written and
    // run_once is stored back as 1.
    store("run_once", "2");
    // The caption file exists but is empty, so it must survive the load untouched.
    ASSERT_TRUE(platform::write_file_atomically(caption_file_path(environment_), "").ok());
    load_settings(held_, environment_);
    EXPECT_EQ(platform::read_whole_file(caption_file_path(environment_)), "");
    EXPECT_EQ(read_list_file(audio_file_path(environment_)).size(), 10u);
    EXPECT_EQ(stored("run_once"), "1");
}

TEST_F(SettingsTest, TheMarkerWordOnlyCountsInLowerCase) {
    // The upper-case word is treated as an ordinary path and gains its trailing slash.
    home_.install_at("EMPTY");
    load_settings(held_, environment_);
    EXPECT_EQ(held_.settings.install_path, "EMPTY/");
}

// Every field is changed, including a negative delay and a non-ASCII password, then saved and
// loaded again, and each value must come back.
TEST_F(SettingsTest, ALoadAfterASaveGivesBackEveryValue) {
    home_.install_at("/opt/corvala/");
    load_settings(held_, environment_);
    Settings& s = held_.settings;
    s.frame_rate = 10;
    s.save_as_wallpaper = 1;
    s.scroller_delay = -3;
    s.scroller_active = 0;
    s.show_time = "0";
    s.audio_seconds = 60;
    s.cycle_speed_value = 1;
    s.object_frequency = 25;
    s.audio_on = "0";
    held_.password = "S3CRET \xc3\xa9";
    ASSERT_TRUE(save_settings(held_).ok());
    const Settings saved = s;
    // The second load runs with windows_dir set to the home's data folder plus a slash.
    environment_.windows_dir = home_.data_dir() + "/";
    load_settings(held_, environment_);
    EXPECT_EQ(held_.password, "S3CRET \xc3\xa9");
    // A negative number is stored as signed decimal text.
    EXPECT_EQ(stored("scroller_delay"), "-3");
    // The comparison walks setting_table through setting_text, so a setting added to the table is
    // covered without editing this test.
    for (const SettingDefinition& definition : setting_table) {
        EXPECT_EQ(setting_text(held_.settings, definition.id), setting_text(saved, definition.id))
            << definition.key;
    }
}

// One case: the raw text planted under frame_rate and the value it must load as.
struct StoredNumber {
    const char* text;
    std::int32_t frame_rate;
};

void PrintTo(const StoredNumber& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class StoredNumbers : public SettingsTest, public testing::WithParamInterface<StoredNumber> {};

// A number edited by hand that is not whole or does not fit takes the default.
TEST_P(StoredNumbers, ReadAsWholeNumbersOrTheDefault) {
    // Surrounding spaces are ignored and halves round to even, so "2.5" gives 2 and "3.5" gives 4;
    // empty text, letters, trailing letters and anything beyond 32 bits give the default 35, while
    // 2147483647 is kept.
    home_.install_at("/opt/corvala/");
    store("frame_rate", GetParam().text);
    load_settings(held_, environment_);
    EXPECT_EQ(held_.settings.frame_rate, GetParam().frame_rate);
}

INSTANTIATE_TEST_SUITE_P(Texts, StoredNumbers,
                         testing::Values(StoredNumber{"50", 50}, StoredNumber{" 50 ", 50},
                                         StoredNumber{"-7", -7}, StoredNumber{"2.5", 2},
                                         StoredNumber{"3.5", 4}, StoredNumber{"", 35},
                                         StoredNumber{"abc", 35}, StoredNumber{"12abc", 35},
                                         StoredNumber{"99999999999", 35},
                                         StoredNumber{"2147483647", 2147483647}));

TEST_F(SettingsTest, SixteenBitSettingOutsideItsWidthTakesTheDefault) {
    home_.install_at("/opt/corvala/");
    // 40000 is above 32767, the largest 16-bit signed value, so the setting falls back to its
    // default of 0.
    store("save_as_wallpaper", "40000");
    load_settings(held_, environment_);
    EXPECT_EQ(held_.settings.save_as_wallpaper, 0);
}

TEST_F(SettingsTest, MissingInstallPathShowsTheMessageAndFailsWithoutLists) {
    // EXPECT_EXIT runs the block in a child process: the handler writes its marker only for the
    // expected title and opening lines, and exit code 1 shows that load_settings ended the process
    // itself; if it returned, the exit with 3 would fail the test.
    EXPECT_EXIT(
        {
            platform::set_message_box_handler([](const platform::MessageRequest& r) {
                if (r.title == "Corvala Screen Saver" &&
                    r.text.rfind("Program Error!\r<Installation Path Not Found!>\r", 0) == 0) {
                    std::fputs("fatal message shown", stderr);
                }
                return platform::MessageResult::Ok;
            });
            load_settings(held_, environment_);
            std::fputs("load_settings returned", stderr);
            std::exit(3);
        },
        testing::ExitedWithCode(1), "fatal message shown");
    // regular_file_size gives nothing for a file that does not exist, so neither list was written
    // before the exit.
    EXPECT_FALSE(platform::regular_file_size(caption_file_path(environment_)));
    EXPECT_FALSE(platform::regular_file_size(audio_file_path(environment_)));
}

// Each case has a name, a function that spoils the hive file, the reason text expected in the
// message, and whether root could still read the spoiled file.
struct UnreadableHive {
    const char* name;
    void (*plant)(const std::string& hive);
    const char* reason;
    bool root_reads_it;
};

void PrintTo(const UnreadableHive& c, std::ostream* os) { *os << c.name; }

class UnreadableSettings : public SettingsTest,
                           public testing::WithParamInterface<UnreadableHive> {};

// Reinstalling cannot mend a file the program may not read: the message names
// the file and the reason instead of the missing installation.
TEST_P(UnreadableSettings, NamesTheFileAndTheReasonThenFails) {
    const std::string hive = platform::hive_file_path(platform::Hive::CurrentUser);
    home_.install_at("/opt/corvala/");
    // Root ignores missing read permission, so that case cannot fail for root and is skipped.
    if (GetParam().root_reads_it && ::geteuid() == 0)
        GTEST_SKIP() << "root reads a file without read permission";
    GetParam().plant(hive);
    // The expected text is the hive path, a blank line, the reason and a full stop.
    const std::string expected = hive + "\n\n" + GetParam().reason + ".";
    EXPECT_EXIT(
        {
            platform::set_message_box_handler([&](const platform::MessageRequest& r) {
                if (r.title == "Corvala Screen Saver" &&
                    r.text.find(expected) != std::string::npos &&
                    r.text.find("Installation Path") == std::string::npos) {
                    std::fputs("named", stderr);
                }
                return platform::MessageResult::Ok;
            });
            load_settings(held_, environment_);
            std::exit(3);
        },
        testing::ExitedWithCode(1), "named");
    EXPECT_FALSE(platform::regular_file_size(caption_file_path(environment_)));
}

INSTANTIATE_TEST_SUITE_P(
    Hives, UnreadableSettings,
    testing::Values(UnreadableHive{"folder",
                                   [](const std::string& hive) {
                                       // The hive is replaced by an empty folder of the same name.
                                       std::filesystem::remove(hive);
                                       std::filesystem::create_directory(hive);
                                   },
                                   "It is not a regular file", false},
                    UnreadableHive{"link_loop",
                                   [](const std::string& hive) {
                                       std::filesystem::remove(hive);
                                       // A link that points at itself makes every open of the path
                                       // fail with a link loop.
                                       std::filesystem::create_symlink(hive, hive);
                                   },
                                   "Too many levels of symbolic links", false},
                    UnreadableHive{"no_read_permission",
                                   [](const std::string& hive) { ::chmod(hive.c_str(), 0200); },
                                   "Permission denied", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A default that did not fit its width, or a key or field named twice, would
// store one setting under another's name or read back something else.
TEST(SettingTable, EachDefaultIsHeldAsItsTextAndEachKeyAndFieldIsNamedOnce) {
    // A default-constructed Settings must render each field as its row's default_text; the inner
    // loop compares each earlier row once, so every pair is checked for a shared key and a shared
    // field.
    const Settings defaults;
    for (std::size_t i = 0; i < setting_table.size(); ++i) {
        const SettingDefinition& row = setting_table[i];
        EXPECT_EQ(setting_text(defaults, row.id), row.default_text) << row.key;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(setting_table[j].key, row.key);
            EXPECT_NE(setting_table[j].field, row.field) << row.key;
        }
    }
}

// The six lines are joined by single carriage returns, and "\r\r" makes the empty fifth line
// before the closing support line.
TEST(FatalMessage, HasTheSixLinesJoinedByCarriageReturns) {
    EXPECT_EQ(missing_install_path_message(),
              "Program Error!\r<Installation Path Not Found!>\r"
              "Please remove this program and then install it again.\r\r"
              "If the problem continues please contact Tarnix Software at:\r" +
                  std::string(build::support_email));
}

}  // namespace
}  // namespace corvala

namespace corvala {
namespace {

// Counts the failed-write messages and remembers the last one.
class FailureMessages {
  public:
    // The handler records every message text, checks its title and answers Ok, so nothing waits
    // for a user.
    FailureMessages() {
        platform::set_message_box_handler([this](const platform::MessageRequest& r) {
            EXPECT_EQ(r.title, "Corvala Screen Saver");
            texts.push_back(r.text);
            return platform::MessageResult::Ok;
        });
    }
    // Removes the handler when the object goes out of scope, so it cannot outlive the texts vector
    // it writes to.
    ~FailureMessages() { platform::set_message_box_handler({}); }
    std::vector<std::string> texts;
};

// Puts a directory at the file's ".lock" path; the tests below rely on this making every write to
// that file fail.
void block_writes_to(const std::string& file) {
    std::filesystem::remove(file + ".lock");
    std::filesystem::create_directories(file + ".lock");
}

class FirstRunFailure : public SettingsTest {};

// With the store unwritable, two loads must leave the user's caption file alone, write no audio
// list, store no run_once and show the failure only once, naming the hive file.
TEST_F(FirstRunFailure, AStoreThatCannotBeWrittenLeavesTheUsersListsAlone) {
    home_.install_at("/opt/corvala/");
    ASSERT_TRUE(platform::write_file_atomically(caption_file_path(environment_), "mine\r\n").ok());
    block_writes_to(platform::hive_file_path(platform::Hive::CurrentUser));
    FailureMessages messages;
    load_settings(held_, environment_);
    load_settings(held_, environment_);
    EXPECT_EQ(platform::read_whole_file(caption_file_path(environment_)), "mine\r\n");
    EXPECT_FALSE(platform::regular_file_size(audio_file_path(environment_)));
    EXPECT_EQ(stored("run_once"), "<none>");
    ASSERT_EQ(messages.texts.size(), 1u) << "shown once";
    EXPECT_NE(messages.texts[0].find("HKEY_CURRENT_USER.reg"), std::string::npos);
}

// Told on the start that met it; the list written beside it stays the user's.
TEST_F(FirstRunFailure, AListThatCannotBeWrittenIsToldOnceAndCostsNoList) {
    home_.install_at("/opt/corvala/");
    // A folder sits at the caption path, so only the caption write fails; run_once is still
    // stored, one message names that path, and the audio list is written with its ten entries.
    std::filesystem::create_directories(
        caption_file_path(environment_));  // a folder where the file belongs
    FailureMessages messages;
    load_settings(held_, environment_);
    EXPECT_EQ(stored("run_once"), "1");
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find(caption_file_path(environment_)), std::string::npos);
    EXPECT_EQ(read_list_file(audio_file_path(environment_)).size(), 10u);
    ASSERT_TRUE(platform::write_file_atomically(audio_file_path(environment_), "mine\r\n").ok());
    // A fresh HeldSettings stands for the next start: with run_once now 1, it shows no new message
    // and leaves the user's new audio list alone.
    HeldSettings next_start;
    load_settings(next_start, environment_);
    EXPECT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(platform::read_whole_file(audio_file_path(environment_)), "mine\r\n");
}

// Reading leaves every message to its caller: it ends nothing, shows nothing
// and tells each failure, however often it runs.
TEST_F(FirstRunFailure, ReadingTellsWhatItMetAndShowsNothing) {
    FailureMessages messages;
    std::vector<std::string> told;
    // read_settings hands each failure to this callback instead of showing it; here the callback
    // records only the path.
    const auto tell = [&told](const platform::FileResult& failure) {
        told.push_back(failure.path);
    };
    // Without an install path, the read reports InstallPathMissing and writes no list.
    EXPECT_EQ(read_settings(held_, environment_, tell), SettingsRead::InstallPathMissing);
    EXPECT_FALSE(platform::regular_file_size(caption_file_path(environment_)));

    home_.install_at("/opt/corvala/");
    block_writes_to(platform::hive_file_path(platform::Hive::CurrentUser));
    // Both reads return Read, and each reports the hive failure, so told holds the hive path twice
    // while no message box was shown.
    EXPECT_EQ(read_settings(held_, environment_, tell), SettingsRead::Read);
    EXPECT_EQ(read_settings(held_, environment_, tell), SettingsRead::Read);
    EXPECT_EQ(told,
              std::vector<std::string>(2, platform::hive_file_path(platform::Hive::CurrentUser)));
    EXPECT_TRUE(messages.texts.empty());
}

// Two programs at once: this one changes the frame rate, another the
// password and the scene time meanwhile; neither undoes the other.
TEST_F(SettingsTest, ASaveWritesOnlyWhatThisProgramChanged) {
    home_.install_at("/opt/corvala/");
    store("cycle_speed_value", "4");
    load_settings(held_, environment_);
    // Another program changes the password text and cycle_speed_value after this load, while this
    // one changes only frame_rate.
    store("misc", "rdqmrdqzrvyh");
    store("cycle_speed_value", "12");
    held_.settings.frame_rate = 50;
    ASSERT_TRUE(save_settings(held_).ok());
    EXPECT_EQ(stored("misc"), "rdqmrdqzrvyh");
    EXPECT_EQ(stored("cycle_speed_value"), "12");
    EXPECT_EQ(stored("frame_rate"), "50");
    // scroller_delay was never loaded from the store or changed, so the save leaves it absent.
    EXPECT_EQ(stored("scroller_delay"), "<none>") << "a default never changed is not written";

    // What this program stored itself counts as read: a later save leaves
    // another program's newer value alone.
    ASSERT_TRUE(store_password(held_, "ICE").ok());
    // These writes come after store_password and the first save, so both keys already count as
    // read and the next save must not overwrite them.
    store("misc", "rdqmrdqzrvyh");
    store("frame_rate", "70");
    ASSERT_TRUE(save_settings(held_).ok());
    EXPECT_EQ(stored("misc"), "rdqmrdqzrvyh");
    EXPECT_EQ(stored("frame_rate"), "70");
}

// As a registry import does, the last of two values wins, and a save leaves
// one, which the next read gives.
TEST_F(SettingsTest, ANameGivenTwiceTakesTheLastValue) {
    const std::string path = platform::hive_file_path(platform::Hive::CurrentUser);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::string section =
        "[HKEY_CURRENT_USER\\Software\\Tarnix Corvala Screen Saver\\Config]\r\n";
    // The same section header appears twice, with frame_rate set to 10 and then 50.
    ASSERT_TRUE(platform::write_file_atomically(
                    path, section + "\"install_path\"=\"/opt/corvala\"\r\n" +
                              "\"frame_rate\"=\"10\"\r\n" + section + "\"frame_rate\"=\"50\"\r\n")
                    .ok());
    load_settings(held_, environment_);
    EXPECT_EQ(held_.settings.frame_rate, 50);
    held_.settings.frame_rate = 60;
    ASSERT_TRUE(save_settings(held_).ok());
    EXPECT_EQ(stored("frame_rate"), "60");
    const std::string file = *platform::read_whole_file(path);
    // find and rfind meet at the same place only if the saved file holds frame_rate once.
    EXPECT_EQ(file.find("\"frame_rate\""), file.rfind("\"frame_rate\"")) << file;
}

TEST_F(SettingsTest, AFailedSaveSaysWhichFile) {
    home_.install_at("/opt/corvala/");
    load_settings(held_, environment_);
    // The block comes after the load, so only the save meets the failure; its result names the
    // hive file and the store keeps no frame_rate.
    block_writes_to(platform::hive_file_path(platform::Hive::CurrentUser));
    held_.settings.frame_rate = 50;
    const auto result = save_settings(held_);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.path, platform::hive_file_path(platform::Hive::CurrentUser));
    EXPECT_EQ(stored("frame_rate"), "<none>");
}

TEST_F(SettingsTest, TheWindowsFolderIsNeverReplacedByAnother) {
    const std::string blocked = home_.root() + "/not-a-folder";
    ASSERT_TRUE(platform::write_file_atomically(blocked, "x").ok());
    ::setenv("XDG_DATA_HOME", blocked.c_str(), 1);
    // Even when XDG_DATA_HOME names a regular file, the folder path is still built under it rather
    // than replaced by another location.
    EXPECT_EQ(platform::windows_directory(), blocked + "/corvala-screensaver");
    environment_.windows_dir = platform::windows_directory() + "/";
    // The save must then fail, and the result carries the full path of the caption file it tried
    // to write.
    const auto result = save_captions(lists_, environment_, {"c"});
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.path, blocked + "/corvala-screensaver/Corvala Screen Saver Captions.dat");
}

struct StoredText {
    const char* name;
    std::string text;
};

void PrintTo(const StoredText& c, std::ostream* os) { *os << c.name; }

class SettingsRoundTrip : public SettingsTest, public testing::WithParamInterface<StoredText> {};

TEST_P(SettingsRoundTrip, KeepsEveryCharacter) {
    // The install path and show_time both carry the case's text, which must come back unchanged
    // from the loaded settings, the store and the raw hive file.
    home_.install_at("/home/" + GetParam().text + "/corvala");
    load_settings(held_, environment_);
    EXPECT_EQ(held_.settings.install_path, "/home/" + GetParam().text + "/corvala/");
    held_.settings.show_time = GetParam().text;
    ASSERT_TRUE(save_settings(held_).ok());
    EXPECT_EQ(stored("show_time"), GetParam().text);
    const auto file =
        platform::read_whole_file(platform::hive_file_path(platform::Hive::CurrentUser));
    EXPECT_NE(file->find(GetParam().text), std::string::npos) << "stored as UTF-8";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SettingsRoundTrip,
    testing::Values(StoredText{"cyrillic", "\xd0\x9c\xd1\x83\xd0\xb7\xd1\x8b\xd0\xba\xd0\xb0"},
                    StoredText{"cjk", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"},
                    StoredText{"emoji", "\xf0\x9f\x8e\x84"},
                    StoredText{"accented_latin", "Jos\xc3\xa9 M\xc3\xbcller"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, SettingsWrittenInWindows1252ReadAsBefore) {
    const std::string path = platform::hive_file_path(platform::Hive::CurrentUser);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Pins an earlier version's hive: install_path "C:\Programme\Größe\" in Windows-1252.
    ASSERT_TRUE(platform::write_file_atomically(
                    path,
                    "[HKEY_CURRENT_USER\\Software\\Tarnix Corvala Screen Saver\\Config]\r\n"
                    "\"install_path\"=\"/opt/Gr\xf6\xdf"
                    "e/\"\r\n\"run_once\"=\"1\"\r\n")
                    .ok());
    // The hive holds bytes that are not valid UTF-8; the load must turn them into the UTF-8 form
    // expected below.
    load_settings(held_, environment_);
    EXPECT_EQ(held_.settings.install_path,
              "/opt/Gr\xc3\xb6\xc3\x9f"
              "e/");
}

}  // namespace
}  // namespace corvala
