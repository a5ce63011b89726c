// The two mixing passes of the standard's seed sequence, with every index
// into the output stepped and wrapped instead of taken modulo its length.
#include "platform/core/seed_sequence.h"

#include <algorithm>

namespace corvala::platform {
namespace {

// An index into n entries that moves on by one and wraps at the end.
struct Cursor {
    std::size_t at;
    std::size_t n;
    void step() { at = at + 1 == n ? 0 : at + 1; }
};

std::uint32_t scramble(std::uint32_t v) { return v ^ (v >> 27); }

}  // namespace

SeedSequence::SeedSequence(const std::vector<std::uint64_t>& seeds) {
    for (const std::uint64_t seed : seeds) seeds_.push_back(static_cast<std::uint32_t>(seed));
}

void SeedSequence::fill(std::uint32_t* out, std::size_t n) const {
    if (n == 0) return;
    std::fill(out, out + n, 0x8b8b8b8bu);
    const std::size_t s = seeds_.size();
    const std::size_t t = n >= 623 ? 11 : n >= 68 ? 7 : n >= 39 ? 5 : n >= 7 ? 3 : (n - 1) / 2;
    const std::size_t p = (n - t) / 2;
    const std::size_t q = p + t;
    const std::size_t m = std::max(s + 1, n);

    // k, k + p, k + q and k - 1, each modulo n.
    Cursor k{0, n}, kp{p % n, n}, kq{q % n, n}, before{n - 1, n};
    for (std::size_t i = 0; i < m; ++i) {
        const std::uint32_t r1 = 1664525u * scramble(out[k.at] ^ out[kp.at] ^ out[before.at]);
        std::uint32_t r2 = r1 + static_cast<std::uint32_t>(k.at);
        if (i == 0) {
            r2 = r1 + static_cast<std::uint32_t>(s);
        } else if (i <= s) {
            r2 += seeds_[i - 1];
        }
        out[kp.at] += r1;
        out[kq.at] += r2;
        out[k.at] = r2;
        k.step(), kp.step(), kq.step(), before.step();
    }
    for (std::size_t i = m; i < m + n; ++i) {
        const std::uint32_t r3 = 1566083941u * scramble(out[k.at] + out[kp.at] + out[before.at]);
        const std::uint32_t r4 = r3 - static_cast<std::uint32_t>(k.at);
        out[kp.at] ^= r3;
        out[kq.at] ^= r4;
        out[k.at] = r4;
        k.step(), kp.step(), kq.step(), before.step();
    }
}

}  // namespace corvala::platform
