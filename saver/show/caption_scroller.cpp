// The scroller's states, tested in order within one frame so that a state
// just entered already takes its first step.
#include "saver/show/caption_scroller.h"

#include <limits>

namespace corvala {

void CaptionScroller::reset_for_show() {
    caption_index = 0;
    scroller_countdown = scroller_pause;
    scroller_state = ScrollerState::Waiting;
}

void CaptionScroller::handle_scroller(bool scroller_active,
                                      const std::vector<std::string>& captions, float window_width,
                                      float window_height, float twips_per_pixel_y,
                                      std::int32_t& activity_count,
                                      std::int32_t activity_threshold) {
    const auto caption_count = static_cast<std::int32_t>(captions.size());
    if (!scroller_active || caption_count == 0) return;
    if (scroller_countdown != 0) {
        // A negative pause (an outside edit) counts down for ever; at the
        // smallest 32-bit value it stays there instead of overflowing.
        if (scroller_countdown != std::numeric_limits<std::int32_t>::min()) scroller_countdown -= 1;
        if (scroller_countdown > 0) return;
    }
    if (scroller_state == ScrollerState::Waiting) {
        box.width = window_width;
        box.left = 0;
        box.top = window_height;
        caption_index += 1;
        if (caption_index > caption_count) caption_index = 1;
        box.text = captions[caption_index - 1];
        box.visible = true;
        scroller_state = ScrollerState::Rising;
    }
    if (scroller_state == ScrollerState::Rising) {
        if (window_height - box.height < box.top) {
            box.top -= twips_per_pixel_y;
            activity_count = activity_threshold / 2;
        } else {
            scroller_state = ScrollerState::Sinking;
            scroller_countdown = caption_hold_frames;
        }
    }
    if (scroller_state == ScrollerState::Sinking) {
        if (window_height + 100 > box.top) {
            box.top += twips_per_pixel_y;
            activity_count = activity_threshold / 2;
        } else {
            scroller_state = ScrollerState::Waiting;
            scroller_countdown = scroller_pause;
        }
    }
}

}  // namespace corvala
