// Reading and saving the settings, and the first-run set-up.
#include "saver/settings/settings.h"

#include <limits>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "common/number_text.h"
#include "corvala_build_settings.h"
#include "platform/core/file_io.h"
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

std::string unreadable_settings_message(const platform::FileResult& unreadable) {
    return "Corvala Screen Saver cannot read its settings file:\n" + unreadable.path + "\n\n" +
           unreadable.reason + ".";
}

SettingsRead read_settings(SharedState& state, const FirstRunFailureNotice& first_run_failed,
                           platform::FileResult* unreadable) {
    Settings& s = state.settings;
    const platform::SettingsSection stored(settings_app_name, settings_section);
    if (!stored.unreadable().ok()) {
        if (unreadable) *unreadable = stored.unreadable();
        return SettingsRead::StoreUnreadable;
    }
    read_key(s, stored, "install_path");
    if (s.install_path == "empty") return SettingsRead::InstallPathMissing;
    if (s.install_path.empty() || s.install_path.back() != '/') s.install_path += '/';
    read_key(s, stored, "run_once");
    if (const auto result = first_run_setup(state); !result.ok()) first_run_failed(result);
    for (std::size_t i = 2; i < setting_keys.size(); ++i) read_key(s, stored, setting_keys[i].key);
    unscramble_password(state);
    state.stored_settings = s;
    return SettingsRead::Read;
}

platform::FileResult save_settings(SharedState& state) {
    scramble_password(state);
    std::vector<std::string_view> keys(saved_option_keys.begin(), saved_option_keys.end());
    keys.push_back("misc");
    std::vector<std::pair<std::string, std::string>> changed;
    for (const auto key : keys) {
        const SettingKey& k = setting_key(key);
        std::string text = setting_text(state.settings, k);
        if (text != setting_text(state.stored_settings, k))
            changed.emplace_back(key, std::move(text));
    }
    // Also with nothing changed the store is written, so a store that cannot
    // be is told when the dialog closes.
    auto result = platform::save_settings_values(settings_app_name, settings_section, changed);
    if (result.ok()) {
        for (const auto& [key, text] : changed)
            set_setting_from_text(state.stored_settings, setting_key(key), text);
    }
    return result;
}

platform::FileResult store_password(SharedState& state, const std::string& password) {
    const std::string scrambled = scrambled_form(password);
    auto result = store("misc", scrambled);
    if (!result.ok()) return result;
    state.password = password;
    state.settings.password_scrambled = scrambled;
    state.stored_settings.password_scrambled = scrambled;
    return result;
}

platform::FileResult first_run_setup(SharedState& state) {
    Settings& s = state.settings;
    if (s.run_once == 1) return {};
    // An empty change proves the store writable before any list is written.
    if (auto result = platform::save_settings_values(settings_app_name, settings_section, {});
        !result.ok())
        return result;
    std::vector<std::string> tunes;
    for (const auto name : build::default_tunes)
        tunes.push_back(s.install_path + std::string(name));
    const std::vector<std::pair<std::string, std::vector<std::string>>> defaults = {
        {audio_file_path(state), tunes},
        {caption_file_path(state),
         {"Welcome To Corvala Screen Saver!",
          "You can adjust the frame rate and how often to have it snow."}}};
    platform::FileResult failed;
    for (const auto& [path, entries] : defaults) {
        // A regular file there is the user's list, whatever it holds.
        if (platform::regular_file_size(path)) continue;
        if (auto result = write_list_file(path, entries); !result.ok() && failed.ok())
            failed = std::move(result);
    }
    auto result = store("run_once", "1");
    if (result.ok()) s.run_once = 1;
    return failed.ok() ? result : failed;
}

}  // namespace corvala
