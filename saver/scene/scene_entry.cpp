// A new scene window for each show; the show's pictures are loaded with the
// first one.
#include "saver/scene/scene_entry.h"

#include <QCoreApplication>

#include "saver/scene/frm_screensaver.h"

namespace corvala {

SceneShows::SceneShows(HeldSettings& held, UserLists& lists, const SaverEnvironment& environment,
                       ShowRunState& run)
    : held_(held), lists_(lists), environment_(environment), run_(run) {}

SceneShows::~SceneShows() = default;

void SceneShows::show_scene_window() {
    // Only the first show loads the pictures; later windows reuse the same LastingShow.
    if (!lasting_) {
        lasting_ = std::make_unique<LastingShow>();
        lasting_->show.load_pictures();
    }
    // The new window is built before the assignment destroys any earlier one.
    window_ = std::make_unique<FrmScreensaver>(held_, lists_, environment_, run_, *lasting_);
    window_->start();
}

void SceneShows::run_show_for_configuration_preview() {
    run_.config_preview = true;
    show_scene_window();
    // Blocks in the event loop until the window's unload sets is_unloaded.
    while (!window_->is_unloaded()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // The window is destroyed before config_preview is cleared.
    window_.reset();
    run_.config_preview = false;
}

}  // namespace corvala
