// The options dialog's control-to-setting table without a window: every
// slider position and check state survives the trip into the settings and
// back, and the scale rounds as the dialog has always shown it.
#include "saver/dialog_logic/option_bindings.h"

#include <gtest/gtest.h>

namespace corvala::test {
namespace {

// Turns a control name into the suffix gtest adds to each instance's name, so a failing case names
// its slider or check box, such as "HScroll5".
std::string name_of(std::string_view control) { return std::string(control); }

class SliderRoundTrip : public testing::TestWithParam<SliderBinding> {};

// For each entry of option_sliders, walks every position from 1 up to its maximum. A fresh
// Settings for each position keeps one step from leaking into the next.
TEST_P(SliderRoundTrip, EveryPositionComesBack) {
    const SliderBinding& binding = GetParam();
    for (int position = 1; position <= binding.maximum; ++position) {
        Settings settings;
        set_from_slider(settings, binding, position);
        // The stored value is the position times the scale: with scale 5, position 7 stores 35.
        EXPECT_EQ(settings.*binding.setting, position * binding.scale);
        // Reading back divides by the scale and must land on the same position.
        EXPECT_EQ(slider_position(settings, binding), position);
    }
}

// A setting never stored is held as 0; the dialog shows, and keeps, its
// unset value instead.
TEST_P(SliderRoundTrip, ZeroTakesTheUnsetValue) {
    const SliderBinding& binding = GetParam();
    Settings settings;
    // Writes the zero explicitly, so the check does not rest on what Settings holds by default.
    settings.*binding.setting = 0;
    EXPECT_EQ(slider_position(settings, binding), binding.unset_value / binding.scale);
    // Reading the position has written the unset value into the settings, so slider_position
    // changes what it reads.
    EXPECT_EQ(settings.*binding.setting, binding.unset_value);
}

// One instance for each entry of option_sliders, named after its control.
INSTANTIATE_TEST_SUITE_P(Sliders, SliderRoundTrip, testing::ValuesIn(option_sliders),
                         [](const auto& info) { return name_of(info.param.control); });

// A stored frame rate and the slider position it must show.
struct FrameRateCase {
    const char* name;
    std::int32_t stored;
    int shown;
};

class FrameRateScale : public testing::TestWithParam<FrameRateCase> {};

TEST_P(FrameRateScale, ShowsTheNearestPosition) {
    Settings settings;
    settings.frame_rate = GetParam().stored;
    EXPECT_EQ(slider_position(settings, slider_binding("HScroll5")), GetParam().shown);
}

// HScroll5 has scale 5, so 35 shows 7, 37 (7.4) shows 7 and 38 (7.6) shows 8. The shown position
// is not clamped: 1000 gives 200, 2 (0.4) gives 0 and not the unset value, and -8 (-1.6) gives -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameRateScale,
    testing::Values(FrameRateCase{"Fastest", 5, 1}, FrameRateCase{"Slowest", 200, 40},
                    FrameRateCase{"Default", 35, 7}, FrameRateCase{"RoundsDown", 37, 7},
                    FrameRateCase{"RoundsUp", 38, 8}, FrameRateCase{"BelowTheScale", 2, 0},
                    FrameRateCase{"AboveTheScale", 1000, 200}, FrameRateCase{"Negative", -8, -2}),
    [](const auto& info) { return std::string(info.param.name); });

// slider_binding looks a control up by name and throws std::out_of_range for a name not in the
// table.
TEST(SliderBindings, SliderRangesAndScales) {
    EXPECT_EQ(slider_binding("HScroll1").setting, &Settings::cycle_speed_value);
    EXPECT_EQ(slider_binding("HScroll2").maximum, 60);
    EXPECT_EQ(slider_binding("HScroll5").scale, 5);
    EXPECT_THROW(slider_binding("HScroll9"), std::out_of_range);
}

class CheckRoundTrip : public testing::TestWithParam<CheckBinding> {};

// Each state is set on a fresh Settings and read back.
TEST_P(CheckRoundTrip, BothStatesComeBack) {
    for (const bool checked : {false, true}) {
        Settings settings;
        set_from_check(settings, GetParam(), checked);
        EXPECT_EQ(is_checked(settings, GetParam()), checked);
    }
}

INSTANTIATE_TEST_SUITE_P(Checks, CheckRoundTrip, testing::ValuesIn(option_checks),
                         [](const auto& info) { return name_of(info.param.control); });

// Linear search of option_checks by control name. An unknown name throws std::out_of_range
// carrying that name, as slider_binding does.
const CheckBinding& check_binding(std::string_view control) {
    for (const CheckBinding& binding : option_checks) {
        if (binding.control == control) return binding;
    }
    throw std::out_of_range(std::string(control));
}

struct StoredCheckCase {
    const char* name;
    const char* text;
    bool checked;
};

class TextCheck : public testing::TestWithParam<StoredCheckCase> {};

// What a text setting held before the dialog opened, as the box shows it.
TEST_P(TextCheck, ReadsAsTheShowReadsIt) {
    Settings settings;
    // Check1 is bound to the text setting audio_on, so the text goes straight into it.
    settings.audio_on = GetParam().text;
    EXPECT_EQ(is_checked(settings, check_binding("Check1")), GetParam().checked);
}

// The cases expect the text to be read as a number rounded half to even, and checked only when
// that gives exactly 1. "1.4" gives 1 and "1.5" gives 2. "7" and "" are off, and "1abc" reads its
// leading 1.
INSTANTIATE_TEST_SUITE_P(Cases, TextCheck,
                         testing::Values(StoredCheckCase{"One", "1", true},
                                         StoredCheckCase{"Zero", "0", false},
                                         StoredCheckCase{"Seven", "7", false},
                                         StoredCheckCase{"Empty", "", false},
                                         StoredCheckCase{"RoundsToOne", "1.4", true},
                                         StoredCheckCase{"HalfRoundsToEven", "1.5", false},
                                         StoredCheckCase{"LeadingNumber", "1abc", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Check3 and Check4 hold numbers, and 2 and -1 are both off because only 1 counts as checked.
// Unchecking Check2 writes the text "0", since show_time is a text setting.
TEST(CheckBindings, NumberSettingsAreOnOnlyAtOne) {
    Settings settings;
    settings.scroller_active = 2;
    settings.save_as_wallpaper = -1;
    EXPECT_FALSE(is_checked(settings, check_binding("Check3")));
    EXPECT_FALSE(is_checked(settings, check_binding("Check4")));
    set_from_check(settings, check_binding("Check2"), false);
    EXPECT_EQ(settings.show_time, "0");
}

}  // namespace
}  // namespace corvala::test
