// What a frame of the show costs in the program, without the window system:
// erase, motion, draw on the visible surface and the merging of its changes,
// at 1920 x 1080 for 160 and 500 flakes, with warm or cold caches; the
// merging alone on the flakes' changes, with the pixels sent against the
// flakes' boxes; each transition effect's own work,
// its changes taken once a batch as the window takes them but without the
// waits; and a whole scene change with effect 3 at 1920 x 1080 and
// 3840 x 2160.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdint>
#include <functional>
#include <vector>

#include "pictures/flake_frames.h"
#include "platform/core/random_source.h"
#include "saver/show/change_joiner.h"
#include "saver/show/flake_backdrop.h"
#include "saver/show/flake_drawing.h"
#include "saver/show/scene_show.h"
#include "saver/show/transition_effects.h"
#include "saver/show/transition_pacing.h"

namespace corvala {
namespace {

constexpr int width = 1920;
constexpr int height = 1080;

// The visible image lies on ordinary memory pages, as the memory shared with
// the X server does: each of a flake's rows is then a page of its own.
SceneShow& prepared_show(int object_frequency) {
    static SceneShow show = [] {
        SceneShow s;
        s.load_pictures();
        return s;
    }();
    static std::vector<std::uint8_t> shared(static_cast<std::size_t>(width) * height * 4);
    platform::SeededRandom random(1);
    show.scroller().scroller_pause = 450;
    show.rotation().scene_period = 1 << 30;
    show.rotation().start_show(random);
    show.screen().use_memory(shared.data(), width, height, width * 4);
    show.paint_first_scene(width, height);
    show.init_sprites(object_frequency, random);
    show.screen().take_changes();
    return show;
}

// Between two frames of a real show 35 ms pass, in which other programs and
// the X server use the processor's caches: with range(1) set, each frame
// starts with caches filled by other data, as it does there.
void evict_caches() {
    static std::vector<std::uint64_t> other(std::size_t{64} << 20 >> 3);
    for (std::size_t i = 0; i < other.size(); i += 8) other[i] += 1;
    benchmark::DoNotOptimize(other.data());
}

void BM_Frame(benchmark::State& state) {
    SceneShow& show = prepared_show(static_cast<int>(state.range(0)));
    const bool cold = state.range(1) != 0;
    platform::SeededRandom random(2);
    const auto no_pause = [](std::int32_t) {};
    std::size_t rectangles = 0;
    std::size_t pixels = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            evict_caches();
            state.ResumeTiming();
        }
        show.remember_old_places();
        show.move_sprites(random, no_pause);
        show.blit_new_sprites(0);
        show.blit_flicker_free();
        for (const QRect& r : show.screen().take_changes()) {
            ++rectangles;
            pixels += static_cast<std::size_t>(r.width()) * r.height();
        }
    }
    state.counters["flakes"] = show.flakes().tables().sprite_count;
    state.counters["rectangles_per_frame"] =
        benchmark::Counter(static_cast<double>(rectangles) / state.iterations());
    state.counters["pixels_per_frame"] =
        benchmark::Counter(static_cast<double>(pixels) / state.iterations());
}
BENCHMARK(BM_Frame)
    ->ArgsProduct({{8, 25}, {0, 1}})
    ->ArgNames({"frequency", "cold"})
    ->Unit(benchmark::kMicrosecond);

// A transition's pause as the window makes it, without the wait: once a
// batch's worth of pauses is owed, the changes are taken, and the clock moves
// on to the batch's deadline.
std::function<void(std::int32_t)> batched_pause(ScreenPresenter& screen, TransitionPacing& pacing,
                                                std::int32_t& now) {
    return [&screen, &pacing, &now](std::int32_t ms) {
        if (!pacing.pause_ends_batch(ms, now)) return;
        now = pacing.deadline();
        screen.take_changes();
    };
}

// Frames of changes as the flakes leave them at 1920 x 1080, object
// frequency 8 or 25: each flake's old and new place, as one box or two, with
// gusts from either side.
std::vector<std::vector<QRect>> flake_changes(int object_frequency) {
    platform::SeededRandom random(6);
    platform::Surface screen(width, height);
    const platform::Surface strip(pictures::flake_strip_width, pictures::flake_strip_height);
    FlakeField field;
    FlakeBackdrop backdrop;
    field.init_sprites(object_frequency, width, height, random);
    std::vector<std::vector<QRect>> frames;
    for (int frame = 0; frame < 600; ++frame) {
        if (frame % 200 == 50) field.wind() = {frame % 400 == 50 ? 2.0 : -3.0, 4, 80};
        remember_old_places(field.tables());
        field.move_sprites(width, height, random);
        backdrop.move(field.tables(), screen, strip, 0);
        if (frame >= 20) frames.push_back(backdrop.changed());
    }
    return frames;
}

// The join, and what the screen receives against the flakes' boxes: the
// rectangles sent should cover at most 1.15 times the boxes' pixels.
void BM_JoinFlakeChanges(benchmark::State& state) {
    const std::vector<std::vector<QRect>> frames = flake_changes(static_cast<int>(state.range(0)));
    ChangeJoiner joiner;
    std::size_t frame = 0;
    std::size_t rectangles = 0;
    double sent = 0;
    double boxes = 0;
    for (auto _ : state) {
        for (const QRect& r : joiner.join(frames[frame], width, height)) {
            ++rectangles;
            sent += static_cast<double>(r.width()) * r.height();
        }
        for (const QRect& r : frames[frame]) boxes += static_cast<double>(r.width()) * r.height();
        frame = (frame + 1) % frames.size();
    }
    const auto per_frame = [&](double v) {
        return benchmark::Counter(v / static_cast<double>(state.iterations()));
    };
    state.counters["rectangles_per_frame"] = per_frame(static_cast<double>(rectangles));
    state.counters["box_pixels_per_frame"] = per_frame(boxes);
    state.counters["pixels_per_frame"] = per_frame(sent);
    state.counters["pixels_per_box_pixel"] = benchmark::Counter(boxes > 0 ? sent / boxes : 0);
}
BENCHMARK(BM_JoinFlakeChanges)
    ->Arg(8)
    ->Arg(25)
    ->ArgName("frequency")
    ->Unit(benchmark::kMicrosecond);

void BM_TransitionEffect(benchmark::State& state) {
    SceneShow& show = prepared_show(8);
    platform::SeededRandom random(3);
    const platform::Surface& next_scene = show.clean_scene();
    TransitionSteps steps;
    steps.copy = [&](int x, int y, int w, int h) {
        show.screen().queue_copy_from(next_scene, QRect(x, y, w, h));
    };
    TransitionPacing pacing;
    std::int32_t now = 0;
    steps.pause = batched_pause(show.screen(), pacing, now);
    for (auto _ : state) {
        run_transition(static_cast<int>(state.range(0)), width, height, random, steps);
    }
}
BENCHMARK(BM_TransitionEffect)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// A whole scene change with effect 3, waits left out: the stretch of the new
// scene, the columns, the merging of each batch's changes, the buffers
// rebuilt. The visible image lies on ordinary memory pages, as the memory
// shared with the X server does.
void BM_SceneChangeEffect3(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    SceneShow show;
    show.load_pictures();
    std::vector<std::uint8_t> shared(static_cast<std::size_t>(w) * h * 4);
    show.screen().use_memory(shared.data(), w, h, w * 4);
    platform::SeededRandom random(5);
    show.rotation().start_show(random);
    show.rotation().scene_period = 0;
    show.scroller().scroller_pause = 450;
    show.paint_first_scene(w, h);
    show.init_sprites(8, random);
    TransitionPacing pacing;
    std::int32_t now = 0;
    const auto pause = batched_pause(show.screen(), pacing, now);
    for (auto _ : state) {
        show.rotation().transition_effect = 2;
        show.move_sprites(random, pause);
        show.screen().take_changes();
    }
}
BENCHMARK(BM_SceneChangeEffect3)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvala

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
