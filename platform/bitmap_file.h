// Saving a picture as a Windows bitmap file: 24 bits per pixel, uncompressed,
// rows from the bottom up, readable by any bitmap reader and accepted as a
// desktop wallpaper.
#pragma once

#include <string>

class QImage;

namespace corvala::platform {

// Replaces the file at once or not at all; false, and any old file left as it
// was, when the picture cannot be written there.
bool write_bitmap_file(const QImage& picture, const std::string& path);

}  // namespace corvala::platform
