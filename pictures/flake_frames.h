// Where each of the nineteen flake images lies inside the flake strip. The
// picture generator draws the flakes into exactly these rectangles and the
// scene cuts them out again, so both read this one table.
#pragma once

#include <array>

namespace corvala::pictures {

struct FlakeFrame {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int flake_strip_width = 283;
inline constexpr int flake_strip_height = 20;
inline constexpr int flake_frame_count = 19;

// Indexed by a flake's strip frame, 1 to 19; row 0 stands for "no frame" and
// is empty, so a frame number can index the table directly.
inline constexpr std::array<FlakeFrame, flake_frame_count + 1> frame_table{{
    {0, 0, 0, 0},     {5, 5, 1, 1},     {10, 4, 3, 3},    {17, 3, 7, 7},    {29, 2, 9, 9},
    {42, 2, 11, 11},  {59, 2, 11, 11},  {76, 1, 15, 15},  {96, 0, 17, 17},  {117, 0, 19, 19},
    {139, 3, 11, 11}, {156, 3, 13, 13}, {174, 5, 6, 6},   {183, 5, 6, 6},   {191, 4, 8, 8},
    {201, 3, 10, 10}, {214, 1, 12, 12}, {229, 1, 12, 12}, {244, 3, 16, 14}, {265, 4, 16, 14},
}};

}  // namespace corvala::pictures
