// The full-screen show's entry points: "/S" and the configuration window's
// preview button.
#pragma once

#include <memory>

#include "saver/settings/list_files.h"
#include "saver/settings/saver_environment.h"
#include "saver/settings/settings.h"
#include "saver/show/show_run_state.h"

namespace corvala {

struct LastingShow;
class FrmScreensaver;

// The shows of one process, each in a new scene window. Never kept in a
// static: when the X server goes away Qt ends the process with exit(), and a
// scene window torn down over the dead connection would crash.
class SceneShows {
  public:
    SceneShows(HeldSettings& held, UserLists& lists, const SaverEnvironment& environment,
               ShowRunState& run);
    ~SceneShows();
    SceneShows(const SceneShows&) = delete;
    SceneShows& operator=(const SceneShows&) = delete;

    // "/S": shows the scene window, which clears saver_running when it unloads.
    void show_scene_window();

    // Sets config_preview, shows the scene window, serves events until it has
    // unloaded, then clears config_preview.
    void run_show_for_configuration_preview();

  private:
    HeldSettings& held_;
    UserLists& lists_;
    const SaverEnvironment& environment_;
    ShowRunState& run_;
    // Outlives the scene windows: the preview button runs several shows in one
    // process, and each goes on with the wind and frame counter of the last.
    std::unique_ptr<LastingShow> lasting_;
    std::unique_ptr<FrmScreensaver> window_;
};

}  // namespace corvala
