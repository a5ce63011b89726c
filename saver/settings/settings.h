// The twelve settings: their keys, defaults and widths in one table, read and
// written through the per-user settings store, and the first-run set-up that
// writes the default caption and audio lists.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/file_io.h"
#include "saver/settings/shared_state.h"

namespace corvala {

struct SettingKey {
    std::string_view key;
    std::string_view default_text;
    SettingField field;
};

// In the order in which read_settings reads them.
inline const std::array<SettingKey, 12> setting_keys = {{
    {"install_path", "empty", &Settings::install_path},
    {"run_once", "0", &Settings::run_once},
    {"frame_rate", "35", &Settings::frame_rate},
    {"save_as_wallpaper", "0", &Settings::save_as_wallpaper},
    {"scroller_delay", "9", &Settings::scroller_delay},
    {"scroller_active", "1", &Settings::scroller_active},
    {"show_time", "1", &Settings::show_time},
    {"audio_seconds", "2", &Settings::audio_seconds},
    {"cycle_speed_value", "7", &Settings::cycle_speed_value},
    {"object_frequency", "8", &Settings::object_frequency},
    {"audio_on", "1", &Settings::audio_on},
    {"misc", "", &Settings::password_scrambled},
}};

// The order in which save_settings writes the option keys ("misc" follows).
inline constexpr std::array<std::string_view, 9> saved_option_keys = {
    "frame_rate", "save_as_wallpaper", "scroller_active",  "scroller_delay", "audio_seconds",
    "show_time",  "cycle_speed_value", "object_frequency", "audio_on"};

const SettingKey& setting_key(std::string_view key);

// The held value of a key as the text it is stored as.
std::string setting_text(const Settings& settings, const SettingKey& key);
// Sets the held value from its stored text; a number that is not whole or
// does not fit its width gives the key's default.
void set_setting_from_text(Settings& settings, const SettingKey& key, std::string_view text);

// What reading the settings met that stops the program.
enum class SettingsRead { Read, InstallPathMissing, StoreUnreadable };

// Told of a first-run set-up that could not write, while the reading goes on.
using FirstRunFailureNotice = std::function<void(const platform::FileResult&)>;

// Reads every key from one read of the store, runs the first-run set-up,
// derives the password. A store that cannot be read, or a missing
// installation path, stops it before any other key is read; `unreadable`
// then names the store's file and why.
[[nodiscard]] SettingsRead read_settings(SharedState& state,
                                         const FirstRunFailureNotice& first_run_failed,
                                         platform::FileResult* unreadable = nullptr);
// Scrambles the password, then writes those of the nine option keys and
// "misc" that differ from what the store held when this program last read or
// wrote them, in one change of the store.
platform::FileResult save_settings(SharedState& state);
// Stores the password's scrambled form as "misc" at once; only once that
// succeeded does the program hold the new password.
platform::FileResult store_password(SharedState& state, const std::string& password);
// Writes each default list only where there is no list file yet, so a list
// the user has is never replaced, then stores "run_once" as 1 also when a
// list could not be written, so a failure is told on one start only. Nothing
// is written while the store cannot be. Gives the first write that failed.
platform::FileResult first_run_setup(SharedState& state);

// The six lines of the fatal message, joined by carriage returns.
std::string missing_install_path_message();
// The message of a settings file that exists but cannot be read: the file
// and the reason, since reinstalling would not help.
std::string unreadable_settings_message(const platform::FileResult& unreadable);

}  // namespace corvala
