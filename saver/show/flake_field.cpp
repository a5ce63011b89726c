// Flake placement, motion and wind, with the random draws in their exact
// order so a seeded generator reproduces a show.
#include "saver/show/flake_field.h"

#include <algorithm>

#include "common/chance.h"

namespace corvala {
namespace {

using platform::random_from_1_to;

}  // namespace

// Multiplies in 64 bits so a very large frequency cannot overflow before the clamp: 7 gives 140
// slots, 30 gives 600 and is clamped to 500, and -2 gives -40 and is clamped to 0.
std::int32_t flake_count_for(std::int32_t object_frequency) {
    const std::int64_t wanted = static_cast<std::int64_t>(object_frequency) * 20;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(wanted, 0, sprite_slot_limit));
}

// Each slot takes its x and y draws and then place's four draws, in slot order, which keeps a
// seeded show reproducible. draw_order starts as 1, 2, 3 and so on, and remember_old_places sorts
// it later. Slots above the new count are left untouched.
void FlakeField::init_sprites(std::int32_t object_frequency, std::int32_t scene_width,
                              std::int32_t scene_height, platform::RandomSource& random) {
    tables_.sprite_count = flake_count_for(object_frequency);
    sprites_reset();
    for (std::int32_t i = 1; i <= tables_.sprite_count; ++i) {
        sprite_off(i);
        tables_.draw_order[i] = static_cast<std::int16_t>(i);
        tables_.sprite_x[i] = random_from_1_to(random, scene_width);
        tables_.sprite_y[i] = random_from_1_to(random, scene_height);
        place(i, random);
        tables_.sprite_active[i] = 1;
    }
    wind_.gust_frames = 0;
}

// Placement after the position: sign, horizontal step, fall speed, frame.
void FlakeField::place(std::int32_t slot, platform::RandomSource& random) {
    // Values 1 to 249 of 500 go left. The step is 0.1 to 0.5 pixels, the fall is 1.1 to 3.0 pixels
    // a frame, and the frame is 1 to 19, never the 0 that sprite_off sets.
    const bool leftward = random_from_1_to(random, 500) < 250;
    const double dx = random_from_1_to(random, 5) * 0.1;
    tables_.sprite_dx[slot] = leftward ? -dx : dx;
    tables_.sprite_dy[slot] = random_from_1_to(random, 20) * 0.1 + 1;
    tables_.sprite_frame[slot] = random_from_1_to(random, 19);
}

void FlakeField::launch_object(std::int32_t slot, std::int32_t scene_width,
                               platform::RandomSource& random) {
    sprite_off(slot);
    tables_.sprite_x[slot] = random_from_1_to(random, scene_width);
    // Starts above the scene's top row so the flake slides in rather than appearing inside the
    // scene.
    tables_.sprite_y[slot] = -16;
    place(slot, random);
    tables_.sprite_active[slot] = 1;
}

void FlakeField::sprite_off(std::int32_t slot) {
    tables_.sprite_frame[slot] = 0;
    tables_.sprite_active[slot] = 0;
}

void FlakeField::sprites_reset() {
    for (std::int32_t i = 1; i <= tables_.sprite_count; ++i) sprite_off(i);
}

void FlakeField::move_sprites(std::int32_t scene_width, std::int32_t scene_height,
                              platform::RandomSource& random) {
    // Reseeded before any of this frame's draws.
    random.reseed();
    const std::int32_t count = tables_.sprite_count;
    // Every slot up to the count moves, active or not. Per slot the draws come in this order: the
    // reversal test, the wind factor, then a relaunch's draws if there is one.
    for (std::int32_t i = 1; i <= count; ++i) {
        tables_.sprite_y[i] += tables_.sprite_dy[i];
        tables_.sprite_x[i] += tables_.sprite_dx[i];
        // 39 values in 500 reverse the sideways drift.
        if (random_from_1_to(random, 500) < 40) tables_.sprite_dx[i] = -tables_.sprite_dx[i];
        // The shared wind is scaled per flake and frame by 1.1 to 3.0, so flakes drift apart in a
        // gust.
        tables_.sprite_x[i] += wind_.wind * (random_from_1_to(random, 20) * 0.1 + 1);
        // With a height of 600, a y of 600.5 relaunches the flake and 600 does not.
        if (tables_.sprite_y[i] > scene_height) launch_object(i, scene_width, random);
    }
    step_wind(wind_, random);
}

void step_wind(WindState& w, platform::RandomSource& random) {
    // During a gust the wind moves 0.01 a frame toward the target. Both tests run, so a step that
    // passes the target is taken back in the same frame.
    if (w.gust_frames != 0) {
        w.gust_frames -= 1;
        if (w.wind < w.wind_target) w.wind += 0.01;
        if (w.wind > w.wind_target) w.wind -= 0.01;
        return;
    }
    if (w.wind > 0) w.wind -= 0.005;
    if (w.wind < 0) w.wind += 0.005;
    // 3 values in 500 start a gust of 1 to 80 frames toward a target of 1 to 4, whose sign is then
    // chosen by chance_half.
    if (random_from_1_to(random, 500) < 4) {
        w.gust_frames = random_from_1_to(random, 80);
        w.wind_target = random_from_1_to(random, 4);
        if (chance_half(random)) w.wind_target = -w.wind_target;
    }
}

}  // namespace corvala
