// A generator that gives chosen numbers first, so a test can steer each draw,
// then a fixed seeded sequence. Re-seeding changes nothing.
#pragma once

#include <deque>

#include "platform/core/random_source.h"

namespace corvala::test {

class ScriptedRandom : public platform::RandomSource {
  public:
    std::deque<double> next;

    double uniform() override {
        if (next.empty()) return fallback_.uniform();
        const double r = next.front();
        next.pop_front();
        return r;
    }
    void reseed() override {}

    // The r for which Int(r * n + 1) gives v.
    static double giving(int v, int n) { return (v - 1 + 0.5) / n; }

  private:
    platform::SeededRandom fallback_{7};
};

}  // namespace corvala::test
