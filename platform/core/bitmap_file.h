// Saving a picture as a Windows bitmap file: 24 bits per pixel, uncompressed,
// rows from the bottom up, readable by any bitmap reader and accepted as a
// desktop wallpaper.
#pragma once

#include <string>

#include "platform/core/file_io.h"

class QImage;

namespace corvala::platform {

// Replaces the file at once or not at all; on failure the result says why,
// and any old file is left as it was.
FileResult write_bitmap_file(const QImage& picture, const std::string& path);

}  // namespace corvala::platform
