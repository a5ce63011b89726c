// Reduction of a painted picture to a palette of its own: median cut, refined
// by a few rounds of k-means, then error-diffusion dithering so gradients keep
// no bands.
#pragma once

#include "canvas.h"
#include "indexed_image.h"

namespace corvala::picture_gen {

// The best `colours`-entry palette for the picture, with Floyd-Steinberg
// dithering when `dither` is set.
IndexedImage quantise(const Canvas& canvas, int colours, bool dither);

// Maps the picture onto a palette given by the caller, without dithering.
IndexedImage map_to_palette(const Canvas& canvas, const std::vector<PaletteEntry>& palette);

}  // namespace corvala::picture_gen
