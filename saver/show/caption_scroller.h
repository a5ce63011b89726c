// The caption box's course: after a pause, the next caption rises one pixel
// per frame from below the bottom edge until the box stands at the edge,
// holds for 300 frames, sinks out of sight, and the pause begins again. While
// the box moves, the input activity count is held at half its threshold.
// Positions are in twips, compared in single precision.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvala {

inline constexpr float caption_box_height_twips = 420;
inline constexpr std::int32_t caption_hold_frames = 300;

struct CaptionBox {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = caption_box_height_twips;
    bool visible = false;
    std::string text;
};

enum class ScrollerState {
    Waiting,  // the pause between two captions
    Rising,
    Sinking,  // held at the edge for the countdown first
};

class CaptionScroller {
  public:
    ScrollerState scroller_state = ScrollerState::Waiting;
    std::int32_t scroller_countdown = 0;
    std::int32_t scroller_pause = 0;
    std::int32_t caption_index = 0;
    CaptionBox box;

    // Show start: the first caption comes after a whole pause.
    void reset_for_show();

    // One frame. window_* are the scene window's size in twips; one pixel is
    // twips_per_pixel_y twips.
    void handle_scroller(bool scroller_active, const std::vector<std::string>& captions,
                         float window_width, float window_height, float twips_per_pixel_y,
                         std::int32_t& activity_count, std::int32_t activity_threshold);
};

}  // namespace corvala
