// The full-screen show, started by the "/S" switch or by the configuration
// window's preview button. Each show gets a new scene window.
#include "saver/scene/scene_entry.h"

#include <QCoreApplication>
#include <memory>

#include "saver/scene/frm_screensaver.h"
#include "saver/settings/shared_state.h"
#include "saver/startup/mode_windows.h"

namespace corvala {
namespace {

// Not destroyed at exit: when the X server goes away Qt ends the process with
// exit(), and a window torn down over the dead connection would crash.
std::unique_ptr<frm_screensaver>& scene_window() {
    static auto* window = new std::unique_ptr<frm_screensaver>;
    return *window;
}

}  // namespace

void show_scene_window() {
    scene_window() = std::make_unique<frm_screensaver>();
    scene_window()->start();
}

void run_show_for_configuration_preview() {
    shared().config_preview = true;
    show_scene_window();
    while (!scene_window()->is_unloaded()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    scene_window().reset();
    shared().config_preview = false;
}

}  // namespace corvala
