// Collecting and writing the show's measurements.
#include "saver/show/frame_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace corvala {
namespace {

// The vector is taken by value, so sorting leaves the caller's order alone. The index is
// truncated: with 5 values, 0.5 gives index 2, and with 101 values, 0.99 gives index 99.
double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

}  // namespace

// A variable that is set but empty leaves path_ empty, so stats stay disabled.
FrameStats::FrameStats() {
    if (const char* path = std::getenv("CORVALA_FRAME_STATS")) path_ = path;
}

// The first frame only starts the clock. Each later frame records its gap from the previous call,
// so the largest gap spans whole frames, drawing included.
void FrameStats::add_frame(double drawing_ms) {
    if (!enabled()) return;
    const auto now = std::chrono::steady_clock::now();
    if (drawing_ms_.empty()) {
        start_ = now;
    } else {
        const std::chrono::duration<double, std::milli> gap = now - last_frame_;
        largest_gap_ms_ = std::max(largest_gap_ms_, gap.count());
    }
    last_frame_ = now;
    drawing_ms_.push_back(drawing_ms);
}

void FrameStats::add_transition(double cpu_seconds) {
    if (enabled()) transition_cpu_.push_back(cpu_seconds);
}

void FrameStats::write() const {
    if (!enabled()) return;
    // Elapsed time runs from the first frame to this write. The file is overwritten each time.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
    std::ofstream out(path_);
    // The first frame starts the clock, so it is not counted in the rate.
    out << "frames " << (drawing_ms_.empty() ? 0 : drawing_ms_.size() - 1) << "\n"
        << "seconds " << elapsed.count() << "\n"
        << "drawing_ms_median " << percentile(drawing_ms_, 0.5) << "\n"
        << "drawing_ms_p99 " << percentile(drawing_ms_, 0.99) << "\n"
        << "frame_gap_ms_max " << largest_gap_ms_ << "\n"
        << "transitions " << transition_cpu_.size() << "\n"
        << "transition_cpu_s";
    for (const double seconds : transition_cpu_) out << " " << seconds;
    out << "\n"
        << "transition_cpu_s_max "
        << (transition_cpu_.empty()
                ? 0
                : *std::max_element(transition_cpu_.begin(), transition_cpu_.end()))
        << "\n";
}

double FrameStats::process_cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Microseconds are divided by 1e6, and user and system time are added together.
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace corvala
