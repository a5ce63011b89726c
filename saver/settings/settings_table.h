// The twelve stored settings: each one's key, default and place in Settings
// stated once, in one table that the loader and the saver read. Code names a setting by its Setting
// value, which the compiler checks, never by its key text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace corvala {

// Where the settings are kept in the per-user settings store.
inline constexpr std::string_view settings_app_name = "Tarnix Corvala Screen Saver";
inline constexpr std::string_view settings_section = "Config";

// The twelve stored settings as the program holds them.
struct Settings {
    // Every value starts at its default in setting_table.
    Settings();

    std::string install_path;
    std::int32_t run_once;
    std::int32_t frame_rate;
    std::int16_t save_as_wallpaper;
    std::int32_t scroller_delay;
    std::int32_t scroller_active;
    std::string show_time;
    std::int32_t audio_seconds;
    std::int32_t cycle_speed_value;
    std::int32_t object_frequency;
    std::string audio_on;
    std::string password_scrambled;
};

// One stored setting's place in Settings, whatever its width.
using SettingField =
    std::variant<std::string Settings::*, std::int16_t Settings::*, std::int32_t Settings::*>;

enum class Setting : std::size_t {
    InstallPath,
    RunOnce,
    FrameRate,
    SaveAsWallpaper,
    ScrollerDelay,
    ScrollerActive,
    ShowTime,
    AudioSeconds,
    CycleSpeedValue,
    ObjectFrequency,
    AudioOn,
    PasswordScrambled,
};

struct SettingDefinition {
    Setting id;
    std::string_view key;           // as the store names it
    std::string_view default_text;  // what a missing key reads as
    SettingField field;
};

// One row per Setting, in the order of the enumeration.
inline constexpr std::array<SettingDefinition, 12> setting_table = {{
    {Setting::InstallPath, "install_path", "empty", &Settings::install_path},
    {Setting::RunOnce, "run_once", "0", &Settings::run_once},
    {Setting::FrameRate, "frame_rate", "35", &Settings::frame_rate},
    {Setting::SaveAsWallpaper, "save_as_wallpaper", "0", &Settings::save_as_wallpaper},
    {Setting::ScrollerDelay, "scroller_delay", "9", &Settings::scroller_delay},
    {Setting::ScrollerActive, "scroller_active", "1", &Settings::scroller_active},
    {Setting::ShowTime, "show_time", "1", &Settings::show_time},
    {Setting::AudioSeconds, "audio_seconds", "2", &Settings::audio_seconds},
    {Setting::CycleSpeedValue, "cycle_speed_value", "7", &Settings::cycle_speed_value},
    {Setting::ObjectFrequency, "object_frequency", "8", &Settings::object_frequency},
    {Setting::AudioOn, "audio_on", "1", &Settings::audio_on},
    {Setting::PasswordScrambled, "misc", "", &Settings::password_scrambled},
}};

constexpr const SettingDefinition& setting_definition(Setting id) {
    return setting_table[static_cast<std::size_t>(id)];
}

namespace detail {
consteval bool rows_follow_the_enumeration() {
    for (std::size_t i = 0; i < setting_table.size(); ++i) {
        if (static_cast<std::size_t>(setting_table[i].id) != i) return false;
    }
    return true;
}
}  // namespace detail
static_assert(detail::rows_follow_the_enumeration(), "setting_definition indexes the table");

// The held value of a setting as the text it is stored as.
std::string setting_text(const Settings& settings, Setting id);
// Sets the held value from its stored text; a number that is not whole or
// does not fit its width gives the setting's default.
void set_setting_from_text(Settings& settings, Setting id, std::string_view text);

}  // namespace corvala
