// The flakes on the visible image, moved from where they were last drawn to
// their places in the tables. What lay under each drawn flake is kept in one
// small image, a few rows per slot, so that putting it back reads neither the
// full-screen clean scene nor anything far from the flake.
//
// A flake whose old and new place lie close is moved in one walk over the box
// that joins them: each row is put back, kept and drawn while it is at hand.
// That needs no other flake in the box; flakes whose boxes meet are moved
// together instead: all their old places put back, then what lies under all
// their new places kept, then all of them drawn, which gives the same pixels
// in any order, since drawing is a bitwise OR.
//
// What is kept is always the clean scene: a flake is kept only where no other
// flake is drawn. The image therefore returns to the clean scene wherever a
// flake is put back, as long as the clean scene has not changed in between (a
// new scene's transition replaces every pixel: forget() then).
#pragma once

#include <QRect>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/surface.h"
#include "saver/show/flake_field.h"

namespace corvala {

class FlakeBackdrop {
  public:
    FlakeBackdrop();

    // Moves every active flake, in drawing order, from where it was drawn
    // to its rounded place in the tables, drawing its strip frame with a
    // bitwise OR. With a redraw pending the flakes are only put back.
    void move(const FlakeTables& tables, platform::Surface& target, const platform::Surface& strip,
              std::int32_t redraw_pending);
    // Puts back what lay under every drawn flake.
    void erase(platform::Surface& target);
    // The drawn flakes are no longer on the target.
    void forget();

    // The areas of the target the last move or erase changed, inside it: a
    // flake's old and new place as the one box that spans both, or as two
    // where they lie apart (a relaunch).
    const std::vector<QRect>& changed() const { return changed_; }

  private:
    // A rectangle by its edges, right and bottom excluded.
    struct Box {
        std::int32_t left = 0;
        std::int32_t top = 0;
        std::int32_t right = 0;
        std::int32_t bottom = 0;

        bool empty() const { return right <= left || bottom <= top; }
    };
    // One flake's move: where it was drawn and where it goes (unclipped,
    // empty when it was not drawn or is not to be drawn), and whether one
    // walk over the box spanning both does it.
    struct Move {
        std::int32_t slot;
        std::int32_t frame;
        Box from;
        Box to;
        bool one_walk;
    };
    // A box the move of entry `move` changes, for finding flakes whose
    // boxes meet.
    struct Reach {
        Box box;
        std::int32_t move;
    };

    struct Pixels;
    struct Rows;

    void plan(const FlakeTables& tables, std::int32_t redraw_pending, const Pixels& p);
    void add_move(std::int32_t slot, std::int32_t frame, const Box& to, const Pixels& p);
    void find_crowded();
    void walk(const Move& m, const Pixels& p);
    void put_back(const Move& m, const Pixels& p);
    void keep(const Move& m, const Pixels& p);
    void draw(const Move& m, const Pixels& p);
    std::uint32_t* kept_row(std::int32_t slot, std::int32_t row);

    // What lay under each slot's drawn flake, row by row from its top.
    std::vector<std::uint32_t> under_;
    // Where each slot's flake is drawn, unclipped; empty where it is not.
    std::array<Box, sprite_slot_limit + 1> drawn_{};
    std::int32_t drawn_count_ = 0;

    std::vector<Move> moves_;
    std::vector<Reach> reaches_;
    // Per move: its boxes meet another move's.
    std::vector<std::uint8_t> crowded_;
    // Per slot: moved in this pass.
    std::array<std::uint8_t, sprite_slot_limit + 1> moved_{};
    std::vector<QRect> changed_;
};

}  // namespace corvala
