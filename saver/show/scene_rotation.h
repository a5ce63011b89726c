// Which of the ten scenes is shown, and when the next one is due: frames are
// counted only while the caption scroller waits between captions, and the
// scene changes on the frame after a whole period. The three transition
// effects take turns.
#pragma once

#include <cstdint>

#include "platform/core/random_source.h"
#include "saver/show/caption_scroller.h"

namespace corvala {

inline constexpr std::int32_t scene_picture_count = 10;

struct SceneRotation {
    std::int32_t scene_index = 0;
    std::int32_t scene_frame_count = 0;
    std::int32_t scene_period = 0;
    std::int16_t transition_effect = 0;

    // Show start: a random first scene; the first change uses effect 1.
    void start_show(platform::RandomSource& random);

    // One frame, given the scroller as the previous frame left it. True when
    // the scene changes now; scene_index and transition_effect then name the
    // new scene and its effect.
    bool advance(ScrollerState scroller_state, std::int32_t scroller_countdown);
};

}  // namespace corvala
