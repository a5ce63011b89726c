// A picture reduced to a palette, as it is written to disk.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace corvala::picture_gen {

using PaletteEntry = std::array<uint8_t, 3>;

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<PaletteEntry> palette;
    std::vector<uint8_t> pixels;  // row by row from the top, one index per pixel
};

}  // namespace corvala::picture_gen
