// Dynamics by phrase: each section falls into phrases of four bars that
// swell toward their middle and fall away at their end, the way players
// shape a line, so a tune breathes instead of playing at one level.
#pragma once

#include <utility>
#include <vector>

#include "notation.h"

namespace corvala::tune_gen {

class Phrasing {
  public:
    // Sections as (first tick, end tick), in order and without gaps.
    Phrasing(const Meter& meter, std::vector<std::pair<int, int>> sections);

    // The change of velocity for a note struck at `tick`, from -depth at the
    // edges of a phrase to +depth at its height.
    int swell(int tick, int depth) const;

  private:
    int phrase_ticks_;
    std::vector<std::pair<int, int>> sections_;
};

}  // namespace corvala::tune_gen
