// The settings part of a start and an options save with a large hive, such
// as one shared with many other programs' keys (goal: a start with 100 000
// keys under a second; parsing is linear in the file's size).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/core/file_io.h"
#include "platform/core/registry.h"
#include "saver/settings/settings.h"
#include "saver/startup/load_settings.h"

namespace {

// A private home whose hive holds `keys` foreign keys beside the screen saver's.
std::string make_home(int keys) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corvala-bench-XXXXXX").string();
    const std::string root = ::mkdtemp(pattern.data());
    ::setenv("HOME", root.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    const std::string hive =
        corvala::platform::hive_file_path(corvala::platform::Hive::CurrentUser);
    std::filesystem::create_directories(std::filesystem::path(hive).parent_path());
    std::string text = "Windows Registry Editor Version 5.00\r\n";
    for (int i = 0; i < keys; ++i) {
        text += "\r\n[HKEY_CURRENT_USER\\Software\\Other\\Key " + std::to_string(i) +
                "]\r\n\"value\"=\"" + std::to_string(i) + "\"\r\n";
    }
    text +=
        "\r\n[HKEY_CURRENT_USER\\Software\\Tarnix Corvala Screen Saver\\Config]\r\n"
        "\"install_path\"=\"/opt/corvala/\"\r\n\"run_once\"=\"1\"\r\n";
    const auto written = corvala::platform::write_file_atomically(hive, text);
    if (!written.ok()) throw std::runtime_error(written.path + ": " + written.reason);
    return root;
}

void BM_LoadSettings(benchmark::State& state) {
    const std::string root = make_home(static_cast<int>(state.range(0)));
    corvala::HeldSettings held;
    corvala::SaverEnvironment environment;
    environment.windows_dir = root + "/data/";
    for (auto _ : state) corvala::load_settings(held, environment);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadSettings)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SaveSettings(benchmark::State& state) {
    const std::string root = make_home(static_cast<int>(state.range(0)));
    corvala::HeldSettings held;
    corvala::SaverEnvironment environment;
    environment.windows_dir = root + "/data/";
    corvala::load_settings(held, environment);
    for (auto _ : state) benchmark::DoNotOptimize(corvala::save_settings(held).ok());
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_SaveSettings)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
