// Reading and saving the settings, and the first-run set-up.
#include "saver/settings/settings.h"

#include <array>
#include <utility>
#include <vector>

#include "corvala_build_settings.h"
#include "platform/core/file_io.h"
#include "platform/core/settings_store.h"
#include "saver/settings/command_line.h"
#include "saver/settings/list_files.h"
#include "saver/settings/password_scrambler.h"

namespace corvala {
namespace {

// What save_settings writes, in the order the store receives them: the nine
// options, then the scrambled password.
constexpr std::array<Setting, 10> saved_settings = {
    Setting::FrameRate,        Setting::SaveAsWallpaper, Setting::ScrollerActive,
    Setting::ScrollerDelay,    Setting::AudioSeconds,    Setting::ShowTime,
    Setting::CycleSpeedValue,  Setting::ObjectFrequency, Setting::AudioOn,
    Setting::PasswordScrambled};

// One key in one change of its own, unlike save_settings, which writes its keys together.
platform::FileResult store(Setting id, std::string_view value) {
    return platform::save_setting(settings_app_name, settings_section, setting_definition(id).key,
                                  value);
}

// A key missing from the store reads as its default text, which set_setting_from_text then turns
// into the field's type.
void read_setting(Settings& settings, const platform::SettingsSection& stored, Setting id) {
    const SettingDefinition& definition = setting_definition(id);
    set_setting_from_text(settings, id, stored.get(definition.key, definition.default_text));
}

}  // namespace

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

SettingsRead read_settings(HeldSettings& held, const SaverEnvironment& environment,
                           const FirstRunFailureNotice& first_run_failed,
                           platform::FileResult* unreadable) {
    Settings& s = held.settings;
    const platform::SettingsSection stored(settings_app_name, settings_section);
    // Tested before any key is read, so no setting is taken from a store that failed to load.
    if (!stored.unreadable().ok()) {
        if (unreadable) *unreadable = stored.unreadable();
        return SettingsRead::StoreUnreadable;
    }
    read_setting(s, stored, Setting::InstallPath);
    // "empty" is install_path's default, so a missing key lands here and the first-run set-up
    // never runs.
    if (s.install_path == "empty") return SettingsRead::InstallPathMissing;
    // Normalised before the set-up, which joins install_path directly to each tune name.
    s.install_path = with_trailing_separator(std::move(s.install_path));
    // run_once must be read first: the set-up skips itself only when it is 1.
    read_setting(s, stored, Setting::RunOnce);
    // A failed set-up is reported through the callback, but reading still goes on.
    if (const auto result = first_run_setup(s, environment); !result.ok()) first_run_failed(result);
    // The two keys already read are skipped, so install_path keeps its trailing "/".
    for (const SettingDefinition& definition : setting_table) {
        if (definition.id != Setting::InstallPath && definition.id != Setting::RunOnce)
            read_setting(s, stored, definition.id);
    }
    unscramble_password(held);
    // The baseline that save_settings compares against, taken after the password is derived.
    held.stored_settings = s;
    return SettingsRead::Read;
}

platform::FileResult save_settings(HeldSettings& held) {
    // Scrambled first, so password_scrambled reflects the held password before the comparison.
    scramble_password(held);
    std::vector<std::pair<std::string, std::string>> changed;  // key and text
    for (const Setting id : saved_settings) {
        std::string text = setting_text(held.settings, id);
        // Compared as stored text, so an unchanged value is left alone and another program's write
        // to that key survives.
        if (text == setting_text(held.stored_settings, id)) continue;
        changed.emplace_back(setting_definition(id).key, std::move(text));
    }
    // Also with nothing changed the store is written, so a store that cannot
    // be is told when the dialog closes.
    auto result = platform::save_settings_values(settings_app_name, settings_section, changed);
    // What was not written already held the same value.
    if (result.ok()) {
        // The baseline moves only after a good write; after a failure the next save tries the same
        // keys again.
        for (const Setting id : saved_settings)
            set_setting_from_text(held.stored_settings, id, setting_text(held.settings, id));
    }
    return result;
}

platform::FileResult store_password(HeldSettings& held, const std::string& password) {
    const std::string scrambled = scrambled_form(password);
    auto result = store(Setting::PasswordScrambled, scrambled);
    // On failure nothing held changes, so the old password stays in force.
    if (!result.ok()) return result;
    held.password = password;
    held.settings.password_scrambled = scrambled;
    // The baseline also takes the new text, so a later save_settings sees misc unchanged and does
    // not write it again.
    held.stored_settings.password_scrambled = scrambled;
    return result;
}

platform::FileResult first_run_setup(Settings& settings, const SaverEnvironment& environment) {
    // Only exactly 1 skips the set-up; 0 or any other value runs it.
    if (settings.run_once == 1) return {};
    // An empty change proves the store writable before any list is written.
    if (auto result = platform::save_settings_values(settings_app_name, settings_section, {});
        !result.ok())
        return result;
    std::vector<std::string> tunes;
    for (const auto name : build::default_tunes)
        tunes.push_back(settings.install_path + std::string(name));
    const std::vector<std::pair<std::string, std::vector<std::string>>> defaults = {
        {audio_file_path(environment), tunes},
        {caption_file_path(environment),
         {"Welcome To Corvala Screen Saver!",
          "You can adjust the frame rate and how often to have it snow."}}};
    platform::FileResult failed;
    for (const auto& [path, entries] : defaults) {
        // A regular file there is the user's list, whatever it holds.
        if (platform::regular_file_size(path)) continue;
        // Only the first failure is kept, and the other list is still tried.
        if (auto result = write_list_file(path, entries); !result.ok() && failed.ok())
            failed = std::move(result);
    }
    auto result = store(Setting::RunOnce, "1");
    // The held flag follows the store, so a run_once that could not be written leaves the set-up
    // to run again.
    if (result.ok()) settings.run_once = 1;
    // A list failure outranks run_once's result; with both lists fine the run_once write decides.
    return failed.ok() ? result : failed;
}

}  // namespace corvala
