// The windows that the start-up hands over to, one per mode; each subsystem
// defines its own. "/S" goes to the scene's SceneShows.
#pragma once

namespace corvala {

class SceneShows;
struct HeldSettings;
struct SaverEnvironment;
struct UserLists;

// "/C": non-modal; the program lives until it closes
void show_configuration_window(HeldSettings& held, UserLists& lists, SaverEnvironment& environment,
                               SceneShows& shows);
// "/P": loaded, never shown, into the host_hwnd window
void load_preview_window(const SaverEnvironment& environment);
// "/A": non-modal
void show_change_password_window(HeldSettings& held, const SaverEnvironment& environment);

}  // namespace corvala
