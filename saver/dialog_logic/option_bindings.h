// Which setting each control of the options dialog shows, and on what scale.
// The dialog reads the settings into its controls and writes them back
// through this one table, so the two directions cannot drift apart.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "saver/settings/settings_table.h"

namespace corvala {

struct SliderBinding {
    std::string_view control;  // the slider's object name
    std::int32_t Settings::*setting;
    int maximum;               // every slider starts at 1
    int scale;                 // the setting is the position times this
    std::int32_t unset_value;  // what a setting of 0 becomes when the dialog opens
};

// A check box over a text setting stores "1" or "0", over a number 1 or 0.
struct CheckBinding {
    std::string_view control;  // the check box's object name
    SettingField setting;
};

inline constexpr std::array<SliderBinding, 5> option_sliders = {{
    {"HScroll1", &Settings::cycle_speed_value, 20, 1, 1},
    {"HScroll4", &Settings::object_frequency, 20, 1, 1},
    {"HScroll3", &Settings::scroller_delay, 20, 1, 1},
    {"HScroll2", &Settings::audio_seconds, 60, 1, 1},
    {"HScroll5", &Settings::frame_rate, 40, 5, 20},
}};

inline const std::array<CheckBinding, 4> option_checks = {{
    {"Check2", &Settings::show_time},
    {"Check3", &Settings::scroller_active},
    {"Check1", &Settings::audio_on},
    {"Check4", &Settings::save_as_wallpaper},
}};

const SliderBinding& slider_binding(std::string_view control);

// The position the slider shows, before the slider clamps it to its range.
// A setting of 0 is replaced by the binding's unset value first, and stays
// replaced.
int slider_position(Settings& settings, const SliderBinding& binding);
void set_from_slider(Settings& settings, const SliderBinding& binding, int position);

// A text setting reads as checked only when its leading number rounds to 1,
// the way the show reads it; a number setting only when it is 1.
bool is_checked(const Settings& settings, const CheckBinding& binding);
void set_from_check(Settings& settings, const CheckBinding& binding, bool checked);

}  // namespace corvala
