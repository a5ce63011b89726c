// A pixel surface: a 32-bit RGB image with one rectangle copy between two
// surfaces, the copy that the show's drawing is built from. A rectangle that
// reaches past an edge of either surface is clipped to both; nothing is
// written outside a surface, nothing wraps, and no error results.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

namespace corvala::platform {

enum class RasterOp {
    SrcCopy,   // destination := source
    SrcPaint,  // destination := source OR destination, bit by bit
};

class Surface {
  public:
    Surface() = default;
    Surface(int width, int height);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    // New size, every pixel black. The same size keeps the memory it has.
    void resize(int width, int height);
    // From now on keeps its width x height pixels in the given memory, laid
    // out as Format_RGB32 with bytes_per_line per row, which must outlive
    // the surface; every pixel black.
    void use_memory(std::uint8_t* pixels, int width, int height, int bytes_per_line);
    void fill_black();

    // The pixels as a QImage (Format_RGB32), for painting, saving and scaling.
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

  private:
    QImage image_;
};

// Copies the w x h rectangle at (sx, sy) of src onto (x, y) of dst. dst and
// src may be the same surface.
void bit_blt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
             RasterOp op);

// Copies each area of src onto the same place of dst, which must be another
// surface. Row by row across all areas: a row that many narrow areas cross is
// reached once for all of them, not once for each.
void copy_areas(Surface& dst, const Surface& src, std::vector<QRect> areas);

// Paints the whole picture onto dst at (0, 0), stretched to w x h pixels. The
// one stretching filter of the program.
void paint_stretched(Surface& dst, const QImage& picture, int w, int h);
// The same into the area, cut off at dst's edges.
void paint_stretched(Surface& dst, const QImage& picture, const QRect& area);

}  // namespace corvala::platform
