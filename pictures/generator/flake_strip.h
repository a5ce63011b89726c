// The strip of nineteen flake images the scene draws its snow from.
#pragma once

#include "indexed_image.h"

namespace corvala::picture_gen {

// 283 x 20 on black, palette entry 0 black and every pixel outside the flake
// rectangles 0, since the scene ORs the strip onto the picture; a flake's own
// pixels are black or grey levels 224 to 255, so OR keeps them white.
IndexedImage make_flake_strip();

}  // namespace corvala::picture_gen
