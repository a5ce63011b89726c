// Void and cluster: starting from a relaxed random pattern, points are taken
// away from the tightest clusters and then added to the largest voids, and
// the order in which each pixel changes is its rank. The energy is a small
// Gaussian on the torus, so the tiles join without a seam.
#include "blue_noise.h"

#include <cmath>
#include <functional>
#include <vector>

#include "rng.h"

namespace corvala::picture_gen {

namespace {

constexpr int size = blue_noise_size;
constexpr int cells = size * size;
constexpr int reach = 5;
constexpr float sigma = 1.5f;

class Pattern {
  public:
    Pattern() : on_(cells, 0), energy_(cells, 0.0f) {}

    bool on(int cell) const { return on_[cell] != 0; }

    void set(int cell, bool value) {
        if (on(cell) == value) return;
        on_[cell] = value ? 1 : 0;
        float sign = value ? 1.0f : -1.0f;
        int cx = cell % size;
        int cy = cell / size;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                int x = (cx + dx + size) % size;
                int y = (cy + dy + size) % size;
                energy_[y * size + x] +=
                    sign * std::exp(-static_cast<float>(dx * dx + dy * dy) / (2 * sigma * sigma));
            }
        }
    }

    // The set pixel with the most set neighbours.
    int tightest_cluster() const { return extreme(true, std::greater<float>()); }
    // The clear pixel with the fewest set neighbours.
    int largest_void() const { return extreme(false, std::less<float>()); }

  private:
    template <class Better>
    int extreme(bool state, Better better) const {
        int best = -1;
        for (int cell = 0; cell < cells; ++cell) {
            if (on(cell) != state) continue;
            if (best < 0 || better(energy_[cell], energy_[best])) best = cell;
        }
        return best;
    }

    std::vector<char> on_;
    std::vector<float> energy_;
};

Pattern relaxed_seed_pattern(int points) {
    Pattern pattern;
    Rng rng(0x5eed);
    for (int placed = 0; placed < points;) {
        int cell = static_cast<int>(rng.uniform() * cells);
        if (pattern.on(cell)) continue;
        pattern.set(cell, true);
        ++placed;
    }
    // Move the point of the tightest cluster into the largest void until the
    // void it would fill is the place it left.
    while (true) {
        int cluster = pattern.tightest_cluster();
        pattern.set(cluster, false);
        int gap = pattern.largest_void();
        pattern.set(gap, true);
        if (gap == cluster) return pattern;
    }
}

std::vector<float> make_thresholds() {
    constexpr int seed_points = cells / 10;
    const Pattern seed = relaxed_seed_pattern(seed_points);
    std::vector<int> rank(cells);
    Pattern thinning = seed;
    for (int r = seed_points - 1; r >= 0; --r) {
        int cluster = thinning.tightest_cluster();
        thinning.set(cluster, false);
        rank[cluster] = r;
    }
    // Past half full, the clear pixel with the fewest set neighbours is also
    // the one in the tightest cluster of clear pixels, so one rule fills all.
    Pattern filling = seed;
    for (int r = seed_points; r < cells; ++r) {
        int gap = filling.largest_void();
        filling.set(gap, true);
        rank[gap] = r;
    }
    std::vector<float> thresholds(cells);
    for (int cell = 0; cell < cells; ++cell) thresholds[cell] = (rank[cell] + 0.5f) / cells;
    return thresholds;
}

}  // namespace

float blue_noise_threshold(int x, int y) {
    static const std::vector<float> thresholds = make_thresholds();
    return thresholds[(y % size) * size + (x % size)];
}

}  // namespace corvala::picture_gen
