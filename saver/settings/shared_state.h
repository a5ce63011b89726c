// The state the screen saver's windows share for the life of the process: the
// held settings, the password pair, the caption and audio tables, the folders
// and the run flags. The entry procedure owns it and hands it to each window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvala {

inline constexpr std::string_view product_name = "Corvala Screen Saver";
inline constexpr std::string_view settings_app_name = "Tarnix Corvala Screen Saver";
inline constexpr std::string_view settings_section = "Config";
inline constexpr std::string_view configuration_title = "Corvala Screen Saver Configuration";
inline constexpr std::string_view scene_title = "screen saver running";

inline constexpr std::int32_t caption_limit = 100;
inline constexpr std::int32_t audio_limit = 500;

// The twelve stored settings as the program holds them.
struct Settings {
    std::string install_path = "empty";
    std::int32_t run_once = 0;
    std::int32_t frame_rate = 35;
    std::int16_t save_as_wallpaper = 0;
    std::int32_t scroller_delay = 9;
    std::int32_t scroller_active = 1;
    std::string show_time = "1";
    std::int32_t audio_seconds = 2;
    std::int32_t cycle_speed_value = 7;
    std::int32_t object_frequency = 8;
    std::string audio_on = "1";
    std::string password_scrambled;
};

// One stored setting's place in Settings, whatever its width.
using SettingField =
    std::variant<std::string Settings::*, std::int16_t Settings::*, std::int32_t Settings::*>;

struct SharedState {
    Settings settings;
    // The settings as this program last read or wrote them: a save writes
    // only what differs, so it never undoes another program's change.
    Settings stored_settings;
    std::string password;  // plain, as the change-password dialog normalised it

    std::vector<std::string> captions;    // caption_count = captions.size()
    std::vector<std::string> audio_list;  // audio_count = audio_list.size()
    std::int32_t midi_playing = 0;
    std::int32_t wav_playing = 0;

    // Folders, each with a trailing "/".
    std::string app_path;
    std::string windows_dir;
    std::string audio_browse_path;

    std::int16_t twips_per_pixel_x = 15;
    std::int16_t twips_per_pixel_y = 15;
    std::int32_t host_hwnd = 0;

    bool saver_running = false;
    bool loop_active = false;
    bool quit_requested = false;
    bool password_prompt = false;
    bool config_preview = false;
    std::int32_t redraw_pending = 0;
    std::int32_t activity_count = 0;
    std::int32_t activity_threshold = 22;

    std::int32_t scene_width = 0;
    std::int32_t scene_height = 0;

    bool first_run_failure_shown = false;  // told once, however often the settings load
};

}  // namespace corvala
