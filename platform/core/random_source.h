// Uniform random numbers in [0, 1). A re-seed mixes
// a high-resolution clock and a counter, so two re-seeds never repeat a
// sequence. Callers take a RandomSource so tests can pass a seeded one.
#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace corvala::platform {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double uniform() = 0;  // in [0, 1)
    virtual void reseed() = 0;
};

// A fixed sequence for tests: re-seeding leaves the sequence where it is.
class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double uniform() override;
    void reseed() override {}

  private:
    std::mt19937_64 engine_;
};

// The show re-seeds in every frame, so the generator is one whose whole
// state is four words (xoshiro256**): a re-seed costs a few multiplications
// where a Mersenne twister would refill and stir 312 words.
class ClockSeededRandom : public RandomSource {
  public:
    ClockSeededRandom();
    double uniform() override;
    void reseed() override;

  private:
    std::array<std::uint64_t, 4> state_{};
    std::uint64_t reseeds_ = 0;
};

// Int(r * n + 1): a whole number from 1 to n with equal chance.
std::int32_t random_from_1_to(RandomSource& random, std::int32_t n);

}  // namespace corvala::platform
