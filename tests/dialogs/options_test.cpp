// The options dialog: stored settings into the controls with their zero
// replacements, and every close saving the controls back.
#include <QCheckBox>
#include <QKeySequence>
#include <QScrollBar>

#include "platform/core/settings_store.h"
#include "saver/dialogs/frm_options.h"
#include "saver/settings/password_scrambler.h"
#include "saver/settings/settings.h"
#include "saver/startup/load_settings.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/program_runner.h"
#include "tests/support/widget_input.h"

namespace corvala::test {
namespace {

std::string stored(std::string_view key) {
    return platform::get_setting(settings_app_name, settings_section, key, "<missing>");
}

void store(std::string_view key, std::string_view value) {
    ASSERT_TRUE(platform::save_setting(settings_app_name, settings_section, key, value).ok());
}

struct OptionsCase {
    const char* name;
    Setting setting;
    const char* stored_text;
    const char* slider;
    int shown;
    const char* held_at_opening;  // zeros are replaced at once
    const char* saved;
};

void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }

class OptionsRoundTrip : public DialogTest, public testing::WithParamInterface<OptionsCase> {};

// Opening and closing without touching anything saves what was shown.
TEST_P(OptionsRoundTrip, ShowsAndSavesBack) {
    const OptionsCase& c = GetParam();
    const std::string_view key = setting_definition(c.setting).key;
    store(key, c.stored_text);
    load_settings(held_, environment_);
    {
        FrmOptions dialog(held_, lists_, environment_, nullptr);
        EXPECT_EQ(child<QScrollBar>(dialog, c.slider)->value(), c.shown);
        // The replacement is held as soon as the dialog has opened.
        EXPECT_EQ(setting_text(held_.settings, c.setting), c.held_at_opening);
        EXPECT_EQ(stored(key), c.stored_text);
        dialog.show();
        dialog.close();
    }
    EXPECT_EQ(stored(key), c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsRoundTrip,
    testing::Values(
        OptionsCase{"DefaultFrameRate", Setting::FrameRate, "35", "HScroll5", 7, "35", "35"},
        OptionsCase{"ZeroFrameRate", Setting::FrameRate, "0", "HScroll5", 4, "20", "20"},
        OptionsCase{"FrameRateRoundsDown", Setting::FrameRate, "37", "HScroll5", 7, "37", "35"},
        OptionsCase{"FrameRateRoundsUp", Setting::FrameRate, "38", "HScroll5", 8, "38", "40"},
        OptionsCase{"ZeroCaptionPause", Setting::ScrollerDelay, "0", "HScroll3", 1, "1", "1"},
        OptionsCase{"ZeroSceneTime", Setting::CycleSpeedValue, "0", "HScroll1", 1, "1", "1"},
        OptionsCase{"ZeroAudioPause", Setting::AudioSeconds, "0", "HScroll2", 1, "1", "1"},
        OptionsCase{"ZeroSnow", Setting::ObjectFrequency, "0", "HScroll4", 1, "1", "1"},
        OptionsCase{"OutOfRangeIsClamped", Setting::AudioSeconds, "75", "HScroll2", 60, "75",
                    "60"}),
    [](const testing::TestParamInfo<OptionsCase>& info) { return info.param.name; });

class OptionsDialog : public DialogTest {};

TEST_F(OptionsDialog, OkSavesEveryControl) {
    store("misc", scrambled_form("ICE"));  // "Ok" writes the stored password back unchanged
    store("audio_on", "7");
    load_settings(held_, environment_);
    const std::string scrambled = held_.settings.password_scrambled;
    FrmOptions dialog(held_, lists_, environment_, nullptr);
    dialog.show();
    EXPECT_FALSE(child<QCheckBox>(dialog, "Check1")->isChecked());  // only 1 reads as on
    child<QScrollBar>(dialog, "HScroll1")->setValue(20);
    child<QScrollBar>(dialog, "HScroll4")->setValue(1);
    child<QScrollBar>(dialog, "HScroll3")->setValue(13);
    child<QScrollBar>(dialog, "HScroll2")->setValue(60);
    child<QScrollBar>(dialog, "HScroll5")->setValue(1);
    child<QCheckBox>(dialog, "Check2")->setChecked(false);
    child<QCheckBox>(dialog, "Check3")->setChecked(false);
    child<QCheckBox>(dialog, "Check1")->setChecked(true);
    child<QCheckBox>(dialog, "Check4")->setChecked(true);
    EXPECT_EQ(stored("cycle_speed_value"), "<missing>");  // nothing is saved while it is open
    child<QAbstractButton>(dialog, "Command1")->click();
    EXPECT_FALSE(dialog.isVisible());

    const std::vector<std::pair<const char*, const char*>> expected = {
        {"cycle_speed_value", "20"}, {"object_frequency", "1"}, {"scroller_delay", "13"},
        {"audio_seconds", "60"},     {"frame_rate", "5"},       {"show_time", "0"},
        {"scroller_active", "0"},    {"audio_on", "1"},         {"save_as_wallpaper", "1"},
        {"misc", scrambled.c_str()}};
    for (const auto& [key, value] : expected) EXPECT_EQ(stored(key), value) << key;

    FrmOptions again(held_, lists_, environment_, nullptr);
    again.show();
    child<QScrollBar>(again, "HScroll5")->setValue(40);
    again.close();
    EXPECT_EQ(stored("frame_rate"), "200");
}

TEST_F(OptionsDialog, EscapeNeitherClosesNorSaves) {
    FrmOptions dialog(held_, lists_, environment_, nullptr);
    show_with_keyboard(dialog);
    press_key(Qt::Key_Right);
    press_key(Qt::Key_Escape);
    // Guards against Escape closing or saving, also by an event it posts:
    // those are handled before the one posted after it.
    ASSERT_TRUE(serve_posted_events());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(stored("cycle_speed_value"), "<missing>");
    EXPECT_EQ(child<QScrollBar>(dialog, "HScroll1")->value(), 8);
    dialog.close();
    EXPECT_EQ(stored("cycle_speed_value"), "8");
}

// The keys move a slider as they moved the horizontal scroll bar: Up and
// Page Up towards the minimum, Down and Page Down towards the maximum.
TEST_F(OptionsDialog, SliderKeysAsOnAScrollBar) {
    FrmOptions dialog(held_, lists_, environment_, nullptr);
    show_with_keyboard(dialog);
    auto* slider = child<QScrollBar>(dialog, "HScroll1");
    ASSERT_EQ(slider->value(), 7);
    const std::vector<std::pair<Qt::Key, int>> presses = {
        {Qt::Key_Up, 6},   {Qt::Key_PageUp, 5}, {Qt::Key_Down, 6}, {Qt::Key_PageDown, 7},
        {Qt::Key_Left, 6}, {Qt::Key_Right, 7},  {Qt::Key_Home, 1}, {Qt::Key_End, 20}};
    for (const auto& [key, value] : presses) {
        press_key(key);
        EXPECT_EQ(slider->value(), value) << QKeySequence(key).toString().toStdString();
    }
}

// The slider with the focus looks different from itself without it.
TEST_F(OptionsDialog, FocusedSliderShowsAFocusMark) {
    FrmOptions dialog(held_, lists_, environment_, nullptr);
    show_with_keyboard(dialog);
    auto* first = child<QScrollBar>(dialog, "HScroll1");
    auto* second = child<QScrollBar>(dialog, "HScroll4");
    second->setValue(first->value());
    ASSERT_TRUE(first->hasFocus());
    const QImage focused = first->grab().toImage();
    const QImage unfocused = second->grab().toImage();
    EXPECT_NE(focused, unfocused);
    second->setFocus();
    EXPECT_EQ(first->grab().toImage(), unfocused);
    EXPECT_EQ(second->grab().toImage(), focused);
}

}  // namespace
}  // namespace corvala::test
