// Reading and saving the settings, and the first-run set-up.
#include "saver/settings/settings.h"

#include <limits>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "common/number_text.h"
#include "corvala_build_settings.h"
#include "platform/core/settings_store.h"
#include "saver/settings/list_files.h"
#include "saver/settings/password_scrambler.h"

namespace corvala {
namespace {

platform::FileResult store(std::string_view key, std::string_view value) {
    return platform::save_setting(settings_app_name, settings_section, key, value);
}

void read_key(Settings& settings, const platform::SettingsSection& stored, std::string_view key) {
    const SettingKey& k = setting_key(key);
    set_setting_from_text(settings, k, stored.get(k.key, k.default_text));
}

template <typename Int>
Int whole_or_default(std::string_view text, std::string_view default_text) {
    const auto value =
        whole_number(text, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
    if (value) return static_cast<Int>(*value);
    return static_cast<Int>(*whole_number(default_text, std::numeric_limits<Int>::min(),
                                          std::numeric_limits<Int>::max()));
}

}  // namespace

const SettingKey& setting_key(std::string_view key) {
    for (const SettingKey& k : setting_keys) {
        if (k.key == key) return k;
    }
    throw std::out_of_range("no setting named " + std::string(key));
}

std::string setting_text(const Settings& settings, const SettingKey& key) {
    return std::visit(
        [&](auto field) -> std::string {
            const auto& value = settings.*field;
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                return value;
            } else {
                return std::to_string(value);
            }
        },
        key.field);
}

void set_setting_from_text(Settings& settings, const SettingKey& key, std::string_view text) {
    std::visit(
        [&](auto field) {
            auto& value = settings.*field;
            using Held = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Held, std::string>) {
                value = std::string(text);
            } else {
                value = whole_or_default<Held>(text, key.default_text);
            }
        },
        key.field);
}

std::string missing_install_path_message() {
    return "Program Error!\r<Installation Path Not Found!>\r"
           "Please remove this program and then install it again.\r\r"
           "If the problem continues please contact Tarnix Software at:\r" +
           std::string(build::support_email);
}

SettingsRead read_settings(SharedState& state, const FirstRunFailureNotice& first_run_failed) {
    Settings& s = state.settings;
    const platform::SettingsSection stored(settings_app_name, settings_section);
    read_key(s, stored, "install_path");
    if (s.install_path == "empty") return SettingsRead::InstallPathMissing;
    if (s.install_path.empty() || s.install_path.back() != '/') s.install_path += '/';
    read_key(s, stored, "run_once");
    if (const auto result = first_run_setup(state); !result.ok()) first_run_failed(result);
    for (std::size_t i = 2; i < setting_keys.size(); ++i) read_key(s, stored, setting_keys[i].key);
    unscramble_password(state);
    return SettingsRead::Read;
}

platform::FileResult save_settings(SharedState& state) {
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto key : saved_option_keys) {
        values.emplace_back(key, setting_text(state.settings, setting_key(key)));
    }
    scramble_password(state);
    values.emplace_back("misc", state.settings.password_scrambled);
    return platform::save_settings_values(settings_app_name, settings_section, values);
}

platform::FileResult first_run_setup(SharedState& state) {
    Settings& s = state.settings;
    if (s.run_once == 1) return {};
    std::vector<std::string> tunes;
    for (const auto name : build::default_tunes)
        tunes.push_back(s.install_path + std::string(name));
    auto result = store("run_once", std::to_string(s.run_once));
    if (result.ok()) result = write_list_file(audio_file_path(state), tunes, audio_limit);
    if (result.ok()) {
        result = write_list_file(caption_file_path(state),
                                 {"Welcome To Corvala Screen Saver!",
                                  "You can adjust the frame rate and how often to have it snow."},
                                 caption_limit);
    }
    if (result.ok()) result = store("run_once", "1");
    if (result.ok()) s.run_once = 1;
    return result;
}

}  // namespace corvala
