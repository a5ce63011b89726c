// Loading, saving and the first run, on a temporary home.
#include "saver/startup/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "corvala_build_settings.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "saver/startup/list_files.h"
#include "saver/startup/start_up.h"
#include "tests/support/temp_home.h"

namespace corvala {
namespace {

class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        reset_shared_state();
        shared().windows_dir = home_.data_dir() + "/";
        std::filesystem::create_directories(home_.data_dir());
    }
    static std::string stored(const char* key) {
        return platform::get_setting(settings_app_name, settings_section, key, "<none>");
    }
    static void store(const char* key, const char* value) {
        platform::save_setting(settings_app_name, settings_section, key, value);
    }

    test::TempHome home_;
};

TEST_F(SettingsTest, FirstRunWritesTheDefaultListsAndEveryDefault) {
    home_.install_at("/opt/corvala");
    load_settings();
    const Settings& s = shared().settings;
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
    EXPECT_EQ(shared().password, "");

    const auto captions = platform::read_whole_file(caption_file_path());
    EXPECT_EQ(captions, "Welcome To Corvala Screen Saver!\r\n"
                        "You can adjust the frame rate and how often to have it snow.\r\n");
    const auto audio = platform::read_whole_file(audio_file_path());
    ASSERT_TRUE(audio);
    EXPECT_EQ(std::count(audio->begin(), audio->end(), '\n'), 10);
    EXPECT_EQ(audio->rfind("/opt/corvala/jingle_bells.mid\r\n", 0), 0u);
}

TEST_F(SettingsTest, RunOnceOtherThanOneRewritesTheListsOnce) {
    home_.install_at("/opt/corvala/");
    store("run_once", "2");
    platform::write_file_atomically(caption_file_path(), "mine\r\n");
    load_settings();
    EXPECT_NE(platform::read_whole_file(caption_file_path()), "mine\r\n");
    platform::write_file_atomically(caption_file_path(), "mine\r\n");
    load_settings();
    EXPECT_EQ(platform::read_whole_file(caption_file_path()), "mine\r\n");
}

TEST_F(SettingsTest, TheMarkerWordOnlyCountsInLowerCase) {
    home_.install_at("EMPTY");
    load_settings();
    EXPECT_EQ(shared().settings.install_path, "EMPTY/");
}

TEST_F(SettingsTest, ALoadAfterASaveGivesBackEveryValue) {
    home_.install_at("/opt/corvala/");
    load_settings();
    Settings& s = shared().settings;
    s.frame_rate = 10;
    s.save_as_wallpaper = 1;
    s.scroller_delay = -3;
    s.scroller_active = 0;
    s.show_time = "0";
    s.audio_seconds = 60;
    s.cycle_speed_value = 1;
    s.object_frequency = 25;
    s.audio_on = "0";
    shared().password = "S3CRET \xc3\xa9";
    save_settings();
    const Settings saved = s;
    reset_shared_state();
    shared().windows_dir = home_.data_dir() + "/";
    load_settings();
    EXPECT_EQ(shared().password, "S3CRET \xc3\xa9");
    EXPECT_EQ(stored("scroller_delay"), "-3");
    for (const auto& key : setting_keys) {
        EXPECT_EQ(setting_text(shared().settings, key), setting_text(saved, key)) << key.key;
    }
}

struct StoredNumber {
    const char* text;
    std::int32_t frame_rate;
};

void PrintTo(const StoredNumber& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class StoredNumbers : public SettingsTest, public testing::WithParamInterface<StoredNumber> {};

// A number edited by hand that is not whole or does not fit takes the default.
TEST_P(StoredNumbers, ReadAsWholeNumbersOrTheDefault) {
    home_.install_at("/opt/corvala/");
    store("frame_rate", GetParam().text);
    load_settings();
    EXPECT_EQ(shared().settings.frame_rate, GetParam().frame_rate);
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
    store("save_as_wallpaper", "40000");
    load_settings();
    EXPECT_EQ(shared().settings.save_as_wallpaper, 0);
}

TEST_F(SettingsTest, MissingInstallPathShowsTheMessageAndFailsWithoutLists) {
    EXPECT_EXIT(
        {
            platform::set_message_box_handler([](const platform::MessageRequest& r) {
                if (r.title == "Corvala Screen Saver" &&
                    r.text.rfind("Program Error!\r<Installation Path Not Found!>\r", 0) == 0) {
                    std::fputs("fatal message shown", stderr);
                }
                return platform::MessageResult::Ok;
            });
            load_settings();
            std::fputs("load_settings returned", stderr);
            std::exit(3);
        },
        testing::ExitedWithCode(1), "fatal message shown");
    EXPECT_FALSE(platform::regular_file_size(caption_file_path()));
    EXPECT_FALSE(platform::regular_file_size(audio_file_path()));
}

TEST(FatalMessage, HasTheSixLinesJoinedByCarriageReturns) {
    EXPECT_EQ(missing_install_path_message(),
              "Program Error!\r<Installation Path Not Found!>\r"
              "Please remove this program and then install it again.\r\r"
              "If the problem continues please contact Tarnix Software at:\r" +
                  std::string(build::support_email));
}

}  // namespace
}  // namespace corvala
