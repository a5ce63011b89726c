// The flakes of a show: one slot per flake in fixed tables, their placement
// at random, their fall and sideways drift once per frame, and the wind that
// pushes them all in gusts. Nothing here draws; the drawing steps read these
// tables.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/random_source.h"

namespace corvala {

// Slots 1 to 500 are usable; slot 0 is never used.
inline constexpr std::int32_t sprite_slot_limit = 500;

struct FlakeTables {
    template <typename T>
    using Slots = std::array<T, sprite_slot_limit + 1>;

    std::int32_t sprite_count = 0;
    Slots<double> sprite_x{};
    Slots<double> sprite_y{};
    Slots<double> sprite_old_x{};
    Slots<double> sprite_old_y{};
    Slots<double> sprite_dx{};
    Slots<double> sprite_dy{};
    Slots<std::int32_t> sprite_frame{};
    // The strip frame the slot was last erased with: where a relaunch changes
    // the frame, the old place on the screen still shows this one.
    Slots<std::int32_t> sprite_old_frame{};
    Slots<std::int32_t> sprite_active{};
    // The order the drawing steps take the slots in. Any order draws the
    // same picture, as erasing copies each place from the one clean scene
    // and drawing ORs; remember_old_places keeps it from the top of the
    // screen down, so that neighbouring flakes share the rows, and with them
    // the memory pages, that the one before has just touched.
    Slots<std::int16_t> draw_order{};
};

struct WindState {
    double wind = 0;
    double wind_target = 0;
    std::int32_t gust_frames = 0;
};

// object_frequency x 20 slots, at most 500; none for 0 or below.
std::int32_t flake_count_for(std::int32_t object_frequency);

class FlakeField {
  public:
    // Fills slots 1 to flake_count_for(object_frequency) at random places on
    // the scene and ends any gust; the wind keeps its value.
    void init_sprites(std::int32_t object_frequency, std::int32_t scene_width,
                      std::int32_t scene_height, platform::RandomSource& random);

    // One frame of motion for every slot, then one wind step.
    void move_sprites(std::int32_t scene_width, std::int32_t scene_height,
                      platform::RandomSource& random);

    FlakeTables& tables() { return tables_; }
    const FlakeTables& tables() const { return tables_; }
    WindState& wind() { return wind_; }
    const WindState& wind() const { return wind_; }

  private:
    void launch_object(std::int32_t slot, std::int32_t scene_width, platform::RandomSource& random);
    void place(std::int32_t slot, platform::RandomSource& random);
    void sprite_off(std::int32_t slot);
    void sprites_reset();

    FlakeTables tables_;
    WindState wind_;
};

// One wind step alone, for the calm and gust rules.
void step_wind(WindState& wind, platform::RandomSource& random);

}  // namespace corvala
