// Surface storage and the clipped rectangle copy.
#include "platform/core/surface.h"

#include <sys/mman.h>

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/core/pixel_rows.h"

namespace corvala::platform {

Surface::Surface(int width, int height) { resize(width, height); }

namespace {

constexpr std::size_t huge_page = 2u << 20;

void release_pixels(void* pixels) { std::free(pixels); }

// Screen-sized surfaces are read and written a few rows at a time all over,
// one memory page per row: on huge pages far fewer address translations miss.
QImage allocate_image(int width, int height) {
    const qsizetype row_bytes = static_cast<qsizetype>(width) * 4;
    const std::size_t bytes = static_cast<std::size_t>(row_bytes) * height;
    if (bytes < huge_page) return QImage(width, height, QImage::Format_RGB32);
    const std::size_t rounded = (bytes + huge_page - 1) / huge_page * huge_page;
    void* pixels = std::aligned_alloc(huge_page, rounded);
    if (!pixels) return QImage(width, height, QImage::Format_RGB32);
    madvise(pixels, rounded, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(pixels), width, height, row_bytes, QImage::Format_RGB32,
                  release_pixels, pixels);
}

}  // namespace

void Surface::resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (image_.isNull() || image_.width() != width || image_.height() != height) {
        image_ = allocate_image(width, height);
    }
    fill_black();
}

void Surface::use_memory(std::uint8_t* pixels, int width, int height, int bytes_per_line) {
    image_ = QImage(pixels, width, height, bytes_per_line, QImage::Format_RGB32);
    fill_black();
}

void Surface::fill_black() {
    if (!image_.isNull()) image_.fill(QColor(0, 0, 0));
}

namespace {

// Shrinks the rectangle so that it lies inside both surfaces; the source
// corner moves with the destination corner.
bool clip(int& x, int& y, int& w, int& h, int& sx, int& sy, int dst_w, int dst_h, int src_w,
          int src_h) {
    const int shift_x = std::max({0, -x, -sx});
    const int shift_y = std::max({0, -y, -sy});
    x += shift_x;
    sx += shift_x;
    w -= shift_x;
    y += shift_y;
    sy += shift_y;
    h -= shift_y;
    w = std::min({w, dst_w - x, src_w - sx});
    h = std::min({h, dst_h - y, src_h - sy});
    return w > 0 && h > 0;
}

// The pixels of one corner of a rectangle, and the step from row to row, in
// pixels; asked of the image once per copy, not once per row.
template <typename Pixel>
struct Rows {
    Pixel* first;
    qsizetype stride;
};

Rows<std::uint32_t> rows_at(QImage& image, int x, int y) {
    const qsizetype stride = image.bytesPerLine() / 4;
    return {reinterpret_cast<std::uint32_t*>(image.bits()) + y * stride + x, stride};
}

Rows<const std::uint32_t> rows_at(const QImage& image, int x, int y) {
    const qsizetype stride = image.bytesPerLine() / 4;
    return {reinterpret_cast<const std::uint32_t*>(image.constBits()) + y * stride + x, stride};
}

// Rows of a screen-sized surface lie a screen line apart, too far for the
// processor to fetch the next ones by itself: a narrow rectangle's rows would
// wait for memory one after another. They are asked for this many rows ahead
// of the copy instead, so that their fetches overlap.
constexpr int rows_ahead = 8;
constexpr std::size_t narrow_bytes = 256;

template <typename Pixel>
void fetch_row(const Rows<Pixel>& rows, int row, std::size_t bytes, bool for_writing) {
    const auto* first = reinterpret_cast<const char*>(rows.first + row * rows.stride);
    if (for_writing) {
        __builtin_prefetch(first, 1);
        __builtin_prefetch(first + bytes - 1, 1);
    } else {
        __builtin_prefetch(first, 0);
        __builtin_prefetch(first + bytes - 1, 0);
    }
}

// Calls copy_row(to, from) for every row, top row first, fetching narrow
// rows ahead.
template <typename Pixel, typename CopyRow>
void for_each_row(Rows<std::uint32_t> to, Rows<Pixel> from, int w, int h, CopyRow copy_row) {
    const std::size_t bytes = static_cast<std::size_t>(w) * sizeof(std::uint32_t);
    const bool fetch_ahead = bytes <= narrow_bytes;
    if (fetch_ahead) {
        for (int row = 0; row < std::min(h, rows_ahead); ++row) {
            fetch_row(to, row, bytes, true);
            fetch_row(from, row, bytes, false);
        }
    }
    for (int row = 0; row < h; ++row, to.first += to.stride, from.first += from.stride) {
        if (fetch_ahead && row + rows_ahead < h) {
            fetch_row(to, rows_ahead, bytes, true);
            fetch_row(from, rows_ahead, bytes, false);
        }
        copy_row(to.first, from.first);
    }
}

void copy_rows(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy) {
    // The destination first: should it detach, a source that is the same
    // image then reads the detached pixels.
    Rows<std::uint32_t> to = rows_at(dst, x, y);
    Rows<const std::uint32_t> from = rows_at(src, sx, sy);
    const std::size_t bytes = static_cast<std::size_t>(w) * sizeof(std::uint32_t);
    if (&dst == &src) {
        if (sy < y) {
            // Bottom row first, so that an overlapping copy reads every row
            // before it is overwritten.
            to.first += (h - 1) * to.stride;
            from.first += (h - 1) * from.stride;
            to.stride = -to.stride;
            from.stride = -from.stride;
        }
        for (int row = 0; row < h; ++row, to.first += to.stride, from.first += from.stride) {
            std::memmove(to.first, from.first, bytes);
        }
        return;
    }
    if (bytes <= narrow_bytes) {
        for_each_row(to, from, w, h,
                     [w](std::uint32_t* t, const std::uint32_t* f) { copy_pixels(t, f, w); });
        return;
    }
    for (int row = 0; row < h; ++row, to.first += to.stride, from.first += from.stride) {
        std::memcpy(to.first, from.first, bytes);
    }
}

void copy_row(std::uint32_t* to, const std::uint32_t* from, int w) {
    if (static_cast<std::size_t>(w) * sizeof(std::uint32_t) <= narrow_bytes) {
        copy_pixels(to, from, w);
    } else {
        std::memcpy(to, from, static_cast<std::size_t>(w) * sizeof(std::uint32_t));
    }
}

// One row of the areas, left to right. With fetch_ahead the areas go on
// further down and their rows that far ahead are fetched, as for_each_row
// does, but once for areas that share a cache line.
void copy_row_of_areas(Rows<std::uint32_t> to, Rows<const std::uint32_t> from,
                       const std::vector<QRect>& areas, bool fetch_ahead) {
    constexpr std::uintptr_t line_bytes = 64;
    std::uintptr_t fetched_line = 0;
    for (const QRect& area : areas) {
        if (fetch_ahead) {
            const std::uint32_t* ahead = from.first + rows_ahead * from.stride + area.left();
            const std::uintptr_t line = reinterpret_cast<std::uintptr_t>(ahead) / line_bytes;
            if (line != fetched_line) {
                __builtin_prefetch(to.first + rows_ahead * to.stride + area.left(), 1);
                __builtin_prefetch(ahead, 0);
                fetched_line = line;
            }
        }
        copy_row(to.first + area.left(), from.first + area.left(), area.width());
    }
}

void or_rows(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy) {
    for_each_row(rows_at(dst, x, y), rows_at(src, sx, sy), w, h,
                 [w](std::uint32_t* t, const std::uint32_t* f) { or_pixels(t, f, w); });
}

}  // namespace

void bit_blt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
             RasterOp op) {
    if (!clip(x, y, w, h, sx, sy, dst.width(), dst.height(), src.width(), src.height())) return;
    // Reading through a const reference keeps a shared source from detaching.
    const QImage& from = src.image();
    if (op == RasterOp::SrcCopy) {
        copy_rows(dst.image(), x, y, w, h, from, sx, sy);
    } else {
        or_rows(dst.image(), x, y, w, h, from, sx, sy);
    }
}

void copy_areas(Surface& dst, const Surface& src, std::vector<QRect> areas) {
    const QRect inside(0, 0, std::min(dst.width(), src.width()),
                       std::min(dst.height(), src.height()));
    for (QRect& area : areas) area &= inside;
    std::erase_if(areas, [](const QRect& area) { return area.isEmpty(); });
    std::sort(areas.begin(), areas.end(),
              [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    const Rows<std::uint32_t> to = rows_at(dst.image(), 0, 0);
    const Rows<const std::uint32_t> from = rows_at(std::as_const(src.image()), 0, 0);
    // The areas that the rows cross, left to right as a row lies in memory:
    // neighbours then share the row's cache lines. Between one row where an
    // area begins or ends and the next, the same areas cross every row.
    std::vector<QRect> crossing;
    const auto further_left = [](const QRect& a, const QRect& b) { return a.left() < b.left(); };
    std::size_t next = 0;
    int y = 0;
    while (next < areas.size() || !crossing.empty()) {
        if (crossing.empty()) y = areas[next].top();
        for (; next < areas.size() && areas[next].top() == y; ++next) {
            crossing.insert(
                std::upper_bound(crossing.begin(), crossing.end(), areas[next], further_left),
                areas[next]);
        }
        int end = next < areas.size() ? areas[next].top() : inside.height();
        for (const QRect& area : crossing) end = std::min(end, area.bottom() + 1);
        for (; y < end; ++y) {
            copy_row_of_areas({to.first + y * to.stride, to.stride},
                              {from.first + y * from.stride, from.stride}, crossing,
                              y + rows_ahead < end);
        }
        std::erase_if(crossing, [y](const QRect& area) { return area.bottom() < y; });
    }
}

void paint_stretched(Surface& dst, const QImage& picture, int w, int h) {
    paint_stretched(dst, picture, QRect(0, 0, w, h));
}

void paint_stretched(Surface& dst, const QImage& picture, const QRect& area) {
    if (area.isEmpty()) return;
    QPainter painter(&dst.image());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (picture.isNull()) {
        painter.fillRect(area, Qt::black);
        return;
    }
    painter.drawImage(area, picture);
}

}  // namespace corvala::platform
