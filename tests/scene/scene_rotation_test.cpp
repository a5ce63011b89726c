// When the scene changes, which scene follows and which effect it uses.
#include "saver/show/scene_rotation.h"

#include <gtest/gtest.h>

#include "scripted_random.h"

namespace corvala {
namespace {

constexpr auto waiting = ScrollerState::Waiting;

TEST(SceneRotationTest, ChangesOnTheFrameAfterAPeriodWhileCaptionsAreOff) {
    SceneRotation r;
    r.scene_period = 7 * 80;
    test::ScriptedRandom random;
    // giving(9, 10) is 0.85, and Int(0.85 * 10 + 1) is 9. start_show stores that draw as
    // scene_index 8.
    random.next = {test::ScriptedRandom::giving(9, 10)};
    r.start_show(random);
    EXPECT_EQ(r.scene_index, 8);
    std::vector<int> changes, effects, scenes;
    // A period of 560 frames gives changes on frames 561, 1122, 1683 and 2244, one frame after
    // each period ends, over four periods.
    for (int frame = 1; frame <= 561 * 4; ++frame) {
        if (r.advance(waiting, 450)) {
            changes.push_back(frame);
            effects.push_back(r.transition_effect);
            scenes.push_back(r.scene_index);
        }
    }
    EXPECT_EQ(changes, (std::vector<int>{561, 1122, 1683, 2244}));
    EXPECT_EQ(effects, (std::vector<int>{1, 2, 3, 1}));
    // The effects run 1, 2, 3 and then start again at 1. The scene index climbs from 8 and wraps
    // from 9 back to 0.
    EXPECT_EQ(scenes, (std::vector<int>{9, 0, 1, 2}));
    // A restart resets the effect and the frame count to zero.
    r.start_show(random);
    EXPECT_EQ(r.transition_effect, 0);
    EXPECT_EQ(r.scene_frame_count, 0);
}

TEST(SceneRotationTest, CountsOnlyWhileTheScrollerWaitsWithACountdown) {
    SceneRotation r;
    r.scene_period = 2;
    // Rising, Sinking with a countdown, and Waiting with no countdown are never counted.
    const std::pair<ScrollerState, std::int32_t> not_counted[] = {
        {ScrollerState::Rising, 0}, {ScrollerState::Sinking, 300}, {waiting, 0}};
    for (const auto& [state, countdown] : not_counted) {
        for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(r.advance(state, countdown));
    }
    EXPECT_EQ(r.scene_frame_count, 0);
    EXPECT_FALSE(r.advance(waiting, 1));
    EXPECT_FALSE(r.advance(waiting, 1));
    // With a period of 2, the third counted frame brings the change.
    EXPECT_TRUE(r.advance(waiting, 1));
}

}  // namespace
}  // namespace corvala
