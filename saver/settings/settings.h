// Reading and saving the twelve settings through the per-user settings
// store, with the password they hold, and the first-run set-up that writes
// the default caption and audio lists.
#pragma once

#include <functional>
#include <string>

#include "platform/core/file_io.h"
#include "saver/settings/saver_environment.h"
#include "saver/settings/settings_table.h"

namespace corvala {

// The settings as this program holds them.
struct HeldSettings {
    Settings settings;
    // The settings as this program last read or wrote them: a save writes
    // only what differs, so it never undoes another program's change.
    Settings stored_settings;
    std::string password;                  // plain, as the change-password dialog normalised it
    bool first_run_failure_shown = false;  // told once, however often the settings load
};

// What reading the settings met that stops the program.
enum class SettingsRead { Read, InstallPathMissing, StoreUnreadable };

// Told of a first-run set-up that could not write, while the reading goes on.
using FirstRunFailureNotice = std::function<void(const platform::FileResult&)>;

// From one read of the store: reads install_path, then run_once, runs the
// first-run set-up, reads every other setting and derives the password. A store that cannot be
// read, or a missing installation path, stops it before any other key is read; `unreadable` then
// names the store's file and why.
[[nodiscard]] SettingsRead read_settings(HeldSettings& held, const SaverEnvironment& environment,
                                         const FirstRunFailureNotice& first_run_failed,
                                         platform::FileResult* unreadable = nullptr);
// Scrambles the password, then writes those of the nine option keys and
// "misc" that differ from what the store held when this program last read or
// wrote them, in one change of the store.
platform::FileResult save_settings(HeldSettings& held);
// Stores the password's scrambled form as "misc" at once; only once that
// succeeded does the program hold the new password.
platform::FileResult store_password(HeldSettings& held, const std::string& password);
// Writes each default list only where there is no list file yet, so a list
// the user has is never replaced, then stores "run_once" as 1 also when a
// list could not be written, so a failure is told on one start only. Nothing
// is written while the store cannot be. Gives the first write that failed.
platform::FileResult first_run_setup(Settings& settings, const SaverEnvironment& environment);

// The six lines of the fatal message, joined by carriage returns.
std::string missing_install_path_message();
// The message of a settings file that exists but cannot be read: the file
// and the reason, since reinstalling would not help.
std::string unreadable_settings_message(const platform::FileResult& unreadable);

}  // namespace corvala
