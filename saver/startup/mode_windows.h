// The windows that the start-up hands over to, one per mode; each subsystem
// defines its own. "/S" goes to the scene's SceneShows.
#pragma once

namespace corvala {

class SceneShows;
struct SharedState;

// "/C": non-modal; the program lives until it closes
void show_configuration_window(SharedState& state, SceneShows& shows);
// "/P": loaded, never shown, into the host_hwnd window
void load_preview_window(const SharedState& state);
// "/A": non-modal
void show_change_password_window(SharedState& state);

}  // namespace corvala
