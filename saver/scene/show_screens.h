// What a show covers, followed while it runs: the default X screen's whole
// root with its monitors as they are now, and a black window over every
// other X screen of the display, over which a key or the mouse counts as it
// does over the scene. Monitors plugged in or out, mode changes and new
// monitor layouts are noticed as they happen; the scene window reads the new
// layout at its next frame, the other screens' windows follow at once.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/screen_layout.h"
#include "platform/desktop/screen_change_watch.h"

namespace corvala {

class ScreenCover;

struct ShowInput {
    std::function<void()> mouse_move;
    // A key that types a character.
    std::function<void()> key_press;
};

class ShowScreens {
  public:
    explicit ShowScreens(ShowInput input);
    ~ShowScreens();
    ShowScreens(const ShowScreens&) = delete;
    ShowScreens& operator=(const ShowScreens&) = delete;

    // The default screen's layout as last read.
    const platform::ScreenLayout& layout() const { return layout_; }
    // Reads the layout again once the screens may have changed; true when
    // it differs from the one before.
    bool read_new_layout();

    // Black windows over the other X screens until uncover_other_screens.
    void cover_other_screens();
    void uncover_other_screens();

  private:
    void fit_covers();

    ShowInput input_;
    platform::ScreenLayout layout_;
    bool screens_changed_ = false;
    std::vector<std::unique_ptr<ScreenCover>> covers_;
    platform::ScreenChangeWatch watch_;
};

}  // namespace corvala
