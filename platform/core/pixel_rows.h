// Rows of a few pixels, as a flake's are: copied, ORed, or kept and ORed,
// four pixels at a time in place, as a library call for each row costs about
// as much as the row.
#pragma once

#include <cstdint>
#include <cstring>

namespace corvala::platform {

using PixelQuad = std::uint32_t __attribute__((vector_size(16)));

inline PixelQuad load_quad(const std::uint32_t* pixels) {
    PixelQuad quad;
    std::memcpy(&quad, pixels, sizeof quad);
    return quad;
}

inline void store_quad(std::uint32_t* pixels, PixelQuad quad) {
    std::memcpy(pixels, &quad, sizeof quad);
}

// Rows of four pixels or more end with one group of four that overlaps the
// group before, instead of a pixel at a time: `to` and `from` never overlap,
// so what the last group writes again it writes the same.
inline void copy_pixels(std::uint32_t* to, const std::uint32_t* from, int n) {
    if (n < 4) {
        for (int i = 0; i < n; ++i) to[i] = from[i];
        return;
    }
    for (int i = 0; i < n - 4; i += 4) store_quad(to + i, load_quad(from + i));
    store_quad(to + n - 4, load_quad(from + n - 4));
}

inline void or_pixels(std::uint32_t* to, const std::uint32_t* from, int n) {
    if (n < 4) {
        for (int i = 0; i < n; ++i) to[i] |= from[i];
        return;
    }
    for (int i = 0; i < n - 4; i += 4) store_quad(to + i, load_quad(to + i) | load_quad(from + i));
    store_quad(to + n - 4, load_quad(to + n - 4) | load_quad(from + n - 4));
}

// kept receives the row as it was; the row then has from ORed into it. The
// last group is read before anything is written, so it is kept as it was.
inline void keep_and_or_pixels(std::uint32_t* to, std::uint32_t* kept, const std::uint32_t* from,
                               int n) {
    if (n < 4) {
        for (int i = 0; i < n; ++i) {
            kept[i] = to[i];
            to[i] |= from[i];
        }
        return;
    }
    const PixelQuad last = load_quad(to + n - 4);
    for (int i = 0; i < n - 4; i += 4) {
        const PixelQuad under = load_quad(to + i);
        store_quad(kept + i, under);
        store_quad(to + i, under | load_quad(from + i));
    }
    store_quad(kept + n - 4, last);
    store_quad(to + n - 4, last | load_quad(from + n - 4));
}

}  // namespace corvala::platform
