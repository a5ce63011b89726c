// What lay under the flakes when they were drawn, kept so that erasing them
// puts it back. Erasing from the clean scene would read a second full-screen
// image at every flake's place, each row of it far from the next in memory;
// the kept pixels lie together in one small image.
//
// Putting back the last drawn flake first undoes the drawing exactly, so the
// image returns to what it was before: the clean scene, which is what erasing
// from the clean scene gives, as long as the clean scene has not changed in
// between (a new scene's transition replaces every pixel: forget() then).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/surface.h"
#include "saver/show/flake_field.h"

namespace corvala {

class FlakeBackdrop {
  public:
    FlakeBackdrop();

    // Draws the active flakes as blit_new_sprites does, keeping what lies
    // under each first; with a redraw pending nothing is drawn.
    void draw(const FlakeTables& tables, platform::Surface& target, const platform::Surface& strip,
              std::int32_t redraw_pending);
    // Puts back what lay under the flakes drawn since the last erase.
    void erase(platform::Surface& target);
    // The flakes drawn are no longer on the target.
    void forget() { kept_.clear(); }

  private:
    // A drawn flake's rectangle on the target, and the row of the kept image
    // where what lay under it starts.
    struct Kept {
        std::int32_t x;
        std::int32_t y;
        std::int32_t width;
        std::int32_t height;
        std::int32_t row;
    };

    std::vector<Kept> kept_;
    platform::Surface under_;
};

}  // namespace corvala
