// The configuration window's background: a winter night with the product's
// name across the middle, and the preview picture shown beside the about box
// text and in the display settings.
#pragma once

#include "indexed_image.h"

namespace corvala::picture_gen {

// 500 x 375, clear of text where the window's two rows of buttons lie.
IndexedImage make_title_picture();

// 150 x 112: the moonlit forest, reduced, with a few flakes in the air.
IndexedImage make_preview_picture();

}  // namespace corvala::picture_gen
