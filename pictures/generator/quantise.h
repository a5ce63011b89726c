// Reduction of a painted picture to a palette of its own: median cut, refined
// by a few rounds of k-means, then pattern dithering over a blue-noise
// threshold map so gradients keep neither bands nor a visible pattern.
#pragma once

#include "canvas.h"
#include "indexed_image.h"

namespace corvala::picture_gen {

// The best `colours`-entry palette for the picture, dithered when `dither`
// is set.
IndexedImage quantise(const Canvas& canvas, int colours, bool dither);

}  // namespace corvala::picture_gen
