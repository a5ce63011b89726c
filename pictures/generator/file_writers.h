// Writers for the two file formats the programs carry: 8-bit palette BMP for
// pictures and palette PNG, with index 0 transparent, for icons.
#pragma once

#include <string>

#include "indexed_image.h"

namespace corvala::picture_gen {

// Throws std::runtime_error when the file cannot be written.
void write_bmp(const IndexedImage& image, const std::string& path);
void write_png(const IndexedImage& image, const std::string& path, bool index0_transparent);

}  // namespace corvala::picture_gen
