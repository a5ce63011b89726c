// The picture is composed off screen, so the screen is not redrawn while the
// show ends.
#include "saver/scene/save_wallpaper.h"

#include <QWidget>
#include <cstdio>

#include "platform/core/bitmap_file.h"
#include "platform/core/clock.h"
#include "saver/settings/product_names.h"
#include "saver/show/flake_drawing.h"
#include "saver/show/scene_show.h"
#include "saver/startup/os_wrappers.h"

namespace corvala {

std::string wallpaper_file_path(const SaverEnvironment& environment) {
    return environment.windows_dir + std::string(product_name) + " Image.bmp";
}

platform::Surface compose_wallpaper(const SceneShow& show, std::int32_t width,
                                    std::int32_t height) {
    platform::Surface picture(width, height);
    // The base is the clean scene, copied from its top-left corner at the scene's size, so the
    // caption and the clock never reach the picture.
    platform::bit_blt(picture, 0, 0, width, height, show.clean_scene(), 0, 0,
                      platform::RasterOp::SrcCopy);
    blit_new_sprites(show.flakes().tables(), picture, show.flake_strip(), 0);
    return picture;
}

void save_wallpaper(const SaverEnvironment& environment, const ShowRunState& run, QWidget& scroller,
                    QWidget& time_box, const SceneShow& show) {
    // Each hide is followed by a pump, so the boxes leave the screen before the slower composing
    // and writing start.
    scroller.hide();
    platform::pump_events();
    time_box.hide();
    platform::pump_events();
    // The run state's scene size is used, so the picture matches the scene the show drew.
    const platform::Surface picture = compose_wallpaper(show, run.scene_width, run.scene_height);
    platform::pump_events();
    const std::string path = wallpaper_file_path(environment);
    const platform::FileResult written = platform::write_bitmap_file(picture.image(), path);
    platform::pump_events();
    // Only a written file becomes the wallpaper; on failure the old wallpaper stays and the reason
    // goes to standard error.
    if (written.ok()) {
        set_wallpaper(path);
        platform::pump_events();
    } else {
        // The show has ended and nobody may be at the screen to answer a box.
        std::fprintf(stderr, "corvala-screensaver: the wallpaper was not changed: %s: %s\n",
                     written.path.c_str(), written.reason.c_str());
    }
}

}  // namespace corvala
