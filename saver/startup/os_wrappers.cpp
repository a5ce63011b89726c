// The wrappers over the platform layer.
#include "saver/startup/os_wrappers.h"

#include <QApplication>
#include <QWidget>

#include "platform/core/clock.h"
#include "platform/desktop/cursor.h"
#include "platform/desktop/input_grab.h"
#include "platform/desktop/saver_mode.h"
#include "platform/desktop/screen_metrics.h"
#include "platform/desktop/wallpaper.h"
#include "saver/settings/product_names.h"

namespace corvala {
namespace {

// The first visible top-level widget whose title equals scene_title wins; nullptr when none is
// shown, for example before the scene window appears.
QWidget* shown_scene_window() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle().toStdString() == scene_title)
            return window;
    }
    return nullptr;
}

}  // namespace

void enter_saver_mode() {
    // With no shown scene window, no grab is taken, but the server's screen saver is still
    // switched off.
    if (QWidget* scene = shown_scene_window()) platform::grab_input(*scene);
    platform::set_server_screen_saver_active(false);
}

void leave_saver_mode() {
    platform::release_input();
    platform::set_server_screen_saver_active(true);
}

void set_wallpaper(const std::string& bitmap_path) { platform::set_root_wallpaper(bitmap_path); }

std::int32_t get_ticks() { return platform::get_ticks(); }

bool wait_ms(std::int32_t ms, const std::function<bool()>& answer_due) {
    return platform::wait_ms(ms, answer_due);
}

// The loop ends once the returned count is 0 or more; hide_cursor's loop ends once it falls below
// 0.
void show_cursor() {
    while (platform::change_cursor_count(true) < 0) {
    }
}

void hide_cursor() {
    while (platform::change_cursor_count(false) >= 0) {
    }
}

// On a 1920 x 1080 area at (0, 0), a 400 x 300 frame moves to (960 - 200, 540 - 150) = (760, 390).
// An empty area leaves the window where it is.
void center_form(QWidget& form) {
    const QRect area = platform::primary_monitor_area();
    if (!area.isEmpty()) {
        const QSize size = form.frameGeometry().size();
        form.move(area.left() + area.width() / 2 - size.width() / 2,
                  area.top() + area.height() / 2 - size.height() / 2);
    }
    // Runs on both paths, so events are pumped even when the window was not moved.
    platform::pump_events();
}

}  // namespace corvala
