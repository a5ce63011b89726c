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

inline void copy_pixels(std::uint32_t* to, const std::uint32_t* from, int n) {
    int i = 0;
    for (; i + 4 <= n; i += 4) store_quad(to + i, load_quad(from + i));
    for (; i < n; ++i) to[i] = from[i];
}

inline void or_pixels(std::uint32_t* to, const std::uint32_t* from, int n) {
    int i = 0;
    for (; i + 4 <= n; i += 4) store_quad(to + i, load_quad(to + i) | load_quad(from + i));
    for (; i < n; ++i) to[i] |= from[i];
}

// kept receives the row as it was; the row then has from ORed into it.
inline void keep_and_or_pixels(std::uint32_t* to, std::uint32_t* kept, const std::uint32_t* from,
                               int n) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const PixelQuad under = load_quad(to + i);
        store_quad(kept + i, under);
        store_quad(to + i, under | load_quad(from + i));
    }
    for (; i < n; ++i) {
        kept[i] = to[i];
        to[i] |= from[i];
    }
}

}  // namespace corvala::platform
