// Measurements of a running show for the benchmark script: how many frames
// ran over how long, each frame's drawing time, the longest time between two
// frames, and the processor time of each transition effect. Kept only when
// CORVALA_FRAME_STATS names a file, and written there when the show ends.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace corvala {

class FrameStats {
  public:
    FrameStats();

    bool enabled() const { return !path_.empty(); }
    void add_frame(double drawing_ms);
    void add_transition(double cpu_seconds);
    void write() const;

    // Processor time of this process so far, in seconds.
    static double process_cpu_seconds();

  private:
    std::string path_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_frame_;
    double largest_gap_ms_ = 0;
    std::vector<double> drawing_ms_;
    std::vector<double> transition_cpu_;
};

}  // namespace corvala
