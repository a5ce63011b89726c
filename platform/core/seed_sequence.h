// The seed sequence of the standard library (std::seed_seq) computed without
// its divisions: the same numbers for the same seeds, so an engine seeded
// from it draws exactly what it draws seeded from std::seed_seq, but seeding
// a large engine costs a fraction of the time. The show re-seeds its
// generator from the clock in every frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace corvala::platform {

class SeedSequence {
  public:
    using result_type = std::uint32_t;

    // Each seed is taken modulo 2^32, as std::seed_seq takes it.
    explicit SeedSequence(const std::vector<std::uint64_t>& seeds);

    // Fills [begin, end) as std::seed_seq::generate fills it.
    template <typename Iterator>
    void generate(Iterator begin, Iterator end) const {
        static_assert(std::is_same_v<std::remove_cvref_t<decltype(*begin)>, std::uint32_t>);
        fill(&*begin, static_cast<std::size_t>(end - begin));
    }

  private:
    void fill(std::uint32_t* out, std::size_t n) const;

    std::vector<std::uint32_t> seeds_;
};

}  // namespace corvala::platform
