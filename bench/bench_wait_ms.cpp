// Processor time of the pause the show and its transitions use: a wait of one
// second must sleep in the event loop, not spin (goal: under 5 % of a core).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>

#include "platform/core/clock.h"

namespace {

double cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_WaitOneSecond(benchmark::State& state) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    double cpu = 0;
    for (auto _ : state) {
        const double before = cpu_seconds();
        corvala::platform::wait_ms(1000);
        cpu += cpu_seconds() - before;
    }
    state.counters["cpu_percent_of_core"] = 100.0 * cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WaitOneSecond)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
