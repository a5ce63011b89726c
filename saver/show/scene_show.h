// The show's pictures, buffers and moving parts, without a window: the ten
// scenes, the flake strip, the clean scene, the visible surface's pixels, the
// flakes, the scene rotation and the caption scroller. The scene window runs
// a frame by calling the steps below in order and sending the visible
// surface's changes to the screen.
//
// The flakes are erased and drawn straight on the visible surface, with no
// composition buffer between: the screen receives only the changed areas,
// and only once a frame's drawing is done, so it never shows a flake erased
// and not yet drawn again, and a frame touches one full-screen image fewer.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <functional>

#include "platform/core/random_source.h"
#include "platform/core/screen_layout.h"
#include "platform/core/surface.h"
#include "saver/show/caption_scroller.h"
#include "saver/show/flake_backdrop.h"
#include "saver/show/flake_field.h"
#include "saver/show/scene_rotation.h"
#include "saver/show/screen_presenter.h"

namespace corvala {

class SceneShow {
  public:
    // Loads the ten scenes and the flake strip that the program carries.
    void load_pictures();
    // Stands in other pictures (tests, benchmarks).
    void set_pictures(const std::array<QImage, scene_picture_count>& scenes,
                      const QImage& flake_strip);

    // The first scene, stretched to width x height, on the visible surface
    // and in the clean scene.
    void paint_first_scene(std::int32_t width, std::int32_t height);
    // The same on the screen's monitors (monitor_scene.h), the surfaces of
    // the root's size; again, with the scene shown, when the screen changes
    // during the show. The flakes keep their places.
    void paint_first_scene(const platform::ScreenLayout& layout);
    // Resets the caption scroller for the show, then places the flakes.
    void init_sprites(std::int32_t object_frequency, platform::RandomSource& random);

    // One frame's drawing, in this order. pause is a transition's pause;
    // ending, when given, cuts a transition short (TransitionSteps). The
    // flakes' old places are erased only once they have moved, as part of
    // blit_new_sprites, so that the visible surface still holds the last
    // frame while a transition sends pieces of it, joined, to the screen.
    // clean_scene_free, when given, is asked before a new scene is painted
    // into the clean scene: false while the screen may still read the old
    // one, and the change then comes in a later frame.
    void remember_old_places();
    void move_sprites(platform::RandomSource& random,
                      const std::function<void(std::int32_t)>& pause,
                      const std::function<bool()>& ending = {},
                      const std::function<bool()>& clean_scene_free = {});
    void blit_new_sprites(std::int32_t redraw_pending);
    // Marks the areas blit_new_sprites changed for the screen: each flake's
    // old and new place, as one box or two.
    void blit_flicker_free();
    // The whole clean scene onto the visible surface.
    void full_repaint();

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    ScreenPresenter& screen() { return screen_; }
    const platform::Surface& clean_scene() const { return background_copy_; }
    // To keep the clean scene in other memory (Surface::use_memory).
    platform::Surface& clean_scene() { return background_copy_; }
    const platform::Surface& flake_strip() const { return sprite_; }
    const QImage& current_picture() const { return pictures_[rotation_.scene_index]; }
    FlakeField& flakes() { return flakes_; }
    const FlakeField& flakes() const { return flakes_; }
    SceneRotation& rotation() { return rotation_; }
    CaptionScroller& scroller() { return scroller_; }

  private:
    void handle_picture_rotation(platform::RandomSource& random,
                                 const std::function<void(std::int32_t)>& pause,
                                 const std::function<bool()>& ending,
                                 const std::function<bool()>& clean_scene_free);

    std::array<QImage, scene_picture_count> pictures_;
    platform::Surface sprite_;
    platform::Surface background_copy_;
    ScreenPresenter screen_;
    FlakeBackdrop backdrop_;
    platform::ScreenLayout layout_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    FlakeField flakes_;
    SceneRotation rotation_;
    // A scene change came due while the clean scene was not free.
    bool change_owed_ = false;
    CaptionScroller scroller_;
};

}  // namespace corvala
