// The frame steps over the show's buffers.
#include "saver/show/scene_show.h"

#include "pictures/flake_frames.h"
#include "pictures/picture_names.h"
#include "saver/show/flake_drawing.h"
#include "saver/show/monitor_scene.h"
#include "saver/show/transition_effects.h"

namespace corvala {
namespace {

using platform::RasterOp;

// All pictures are brought to one 32-bit format, so blits between the scenes, the strip and the
// surfaces need no conversion.
QImage as_rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

}  // namespace

void SceneShow::load_pictures() {
    std::array<QImage, scene_picture_count> scenes;
    for (int i = 0; i < scene_picture_count; ++i) {
        // A path that fails to load gives a null image, which is converted as it is.
        scenes[i] = QImage(QString::fromLatin1(pictures::scene_paths[i]));
    }
    set_pictures(scenes, QImage(QString::fromLatin1(pictures::flake_strip_path)));
}

void SceneShow::set_pictures(const std::array<QImage, scene_picture_count>& scenes,
                             const QImage& flake_strip) {
    for (int i = 0; i < scene_picture_count; ++i) pictures_[i] = as_rgb32(scenes[i]);
    // The strip surface always gets the strip's size. A given strip is cropped to that size, and a
    // null one leaves the resized surface's pixels as they are.
    sprite_.resize(pictures::flake_strip_width, pictures::flake_strip_height);
    if (!flake_strip.isNull()) {
        sprite_.image() =
            as_rgb32(flake_strip)
                .copy(0, 0, pictures::flake_strip_width, pictures::flake_strip_height);
    }
}

void SceneShow::paint_first_scene(std::int32_t width, std::int32_t height) {
    paint_first_scene(platform::ScreenLayout::whole(width, height));
}

// The visible surface is painted first and then copied whole into the clean scene, so both start
// identical. The backdrop forgets its remembered places, because they describe pixels that are now
// painted over. Any owed scene change is dropped, since the current scene is what was just
// painted.
void SceneShow::paint_first_scene(const platform::ScreenLayout& layout) {
    layout_ = layout;
    const std::int32_t width = width_ = layout.root.width();
    const std::int32_t height = height_ = layout.root.height();
    screen_.resize(width, height);
    paint_on_monitors(screen_.image(), current_picture(), layout);
    screen_.mark_changed(QRect(0, 0, width, height));
    backdrop_.forget();
    change_owed_ = false;
    background_copy_.resize(width, height);
    platform::bit_blt(background_copy_, 0, 0, width, height, screen_.image(), 0, 0,
                      RasterOp::SrcCopy);
}

void SceneShow::init_sprites(std::int32_t object_frequency, platform::RandomSource& random) {
    // The scroller is reset before the flakes are placed, so rotation counting starts fresh with
    // the show.
    scroller_.reset_for_show();
    flakes_.init_sprites(object_frequency, width_, height_, random);
}

void SceneShow::remember_old_places() { corvala::remember_old_places(flakes_.tables()); }

void SceneShow::move_sprites(platform::RandomSource& random,
                             const std::function<void(std::int32_t)>& pause,
                             const std::function<bool()>& ending,
                             const std::function<bool()>& clean_scene_free) {
    // Motion comes first. The rotation that follows may run a whole transition, with its pauses,
    // inside this call.
    flakes_.move_sprites(width_, height_, random);
    handle_picture_rotation(random, pause, ending, clean_scene_free);
}

void SceneShow::blit_new_sprites(std::int32_t redraw_pending) {
    // The backdrop erases the old places and ORs the flakes at their new ones on the visible
    // surface.
    backdrop_.move(flakes_.tables(), screen_.image(), sprite_, redraw_pending);
}

void SceneShow::blit_flicker_free() { screen_.mark_changed(backdrop_.changed()); }

// Outside the drawn flakes the visible surface holds the clean scene already,
// so only their places change, and only they are sent again.
void SceneShow::full_repaint() {
    backdrop_.erase(screen_.image());
    blit_flicker_free();
}

void SceneShow::handle_picture_rotation(platform::RandomSource& random,
                                        const std::function<void(std::int32_t)>& pause,
                                        const std::function<bool()>& ending,
                                        const std::function<bool()>& clean_scene_free) {
    // Reseeded before advance is given the scroller as the previous frame left it.
    random.reseed();
    if (rotation_.advance(scroller_.scroller_state, scroller_.scroller_countdown)) {
        change_owed_ = true;
    }
    // An absent clean_scene_free counts as free. Otherwise a due change stays owed, through
    // change_owed_, until a frame where the clean scene may be repainted.
    if (!change_owed_ || (clean_scene_free && !clean_scene_free())) return;
    change_owed_ = false;
    // The new scene is painted only into the clean scene. The effect's copies then carry it to the
    // visible surface piece by piece.
    paint_on_monitors(background_copy_, current_picture(), layout_);
    TransitionSteps steps;
    // Copies are queued, not made. The presenter performs them when its pixels are next touched or
    // its changes are taken.
    steps.copy = [this](int x, int y, int w, int h) {
        screen_.queue_copy_from(background_copy_, QRect(x, y, w, h));
    };
    steps.pause = pause;
    steps.ending = ending;
    // Every effect copies the whole new scene, so the flakes are gone from
    // the visible surface and what lay under them is of the old scene.
    run_transition(rotation_.transition_effect, width_, height_, random, steps);
    // The flakes are no longer on the visible surface after the transition, so the backdrop must
    // not erase their old places from its record.
    backdrop_.forget();
}

}  // namespace corvala
