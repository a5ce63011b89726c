// The show's last picture left behind as the desktop wallpaper: the clean
// scene at screen size with every flake drawn where it stood, without the
// caption and the clock, written as a bitmap into the Windows folder and set
// as the root window's background. When the file cannot be written the
// wallpaper stays as it was.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/surface.h"
#include "saver/settings/saver_environment.h"
#include "saver/show/show_run_state.h"

class QWidget;

namespace corvala {

class SceneShow;

// windows_dir & "Corvala Screen Saver Image.bmp".
std::string wallpaper_file_path(const SaverEnvironment& environment);

// The clean scene's width x height rectangle with every active flake OR-ed
// in; flakes past an edge are cut off there.
platform::Surface compose_wallpaper(const SceneShow& show, std::int32_t width, std::int32_t height);

// Called by the scene window's final unload when save_as_wallpaper is on,
// with its caption box, its clock box and its show. It pumps events, so the
// caller keeps a second close request from starting it again.
void save_wallpaper(const SaverEnvironment& environment, const ShowRunState& run, QWidget& scroller,
                    QWidget& time_box, const SceneShow& show);

}  // namespace corvala
