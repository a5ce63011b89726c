// Scene counting and the turn of scenes and effects.
#include "saver/show/scene_rotation.h"

namespace corvala {

void SceneRotation::start_show(platform::RandomSource& random) {
    random.reseed();
    scene_frame_count = 0;
    // A draw of 1 to 10 minus one gives an index from 0 to 9. Setting the effect to 0 makes the
    // first advance pick effect 1.
    scene_index = platform::random_from_1_to(random, scene_picture_count) - 1;
    transition_effect = 0;
}

// With a period of 100, the change comes on the 101st counted frame. The index wraps from 9 to 0,
// and the effects run 1, 2, 3, 1.
bool SceneRotation::advance(ScrollerState scroller_state, std::int32_t scroller_countdown) {
    if (scroller_state != ScrollerState::Waiting || scroller_countdown < 1) return false;
    scene_frame_count += 1;
    if (scene_frame_count <= scene_period) return false;
    scene_frame_count = 0;
    scene_index += 1;
    if (scene_index == scene_picture_count) scene_index = 0;
    transition_effect += 1;
    if (transition_effect > 3) transition_effect = 1;
    return true;
}

}  // namespace corvala
