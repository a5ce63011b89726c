// Opening the catalogue on product files of about 50 MB, each huge in another
// field (goal: the window shown within 2 s; laid out whole, one description
// of 50 MB without a blank took minutes, 500 names of 100 KB several seconds).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <string>

#include "catalogue/window/frm_tarnixproducts.h"

namespace {

// Builds one record of exactly fields_per_record (20) fields: "X1", name, description, home page,
// download address and "v1" are fields 1 to 6, the fourteen commas start fields 7 to 20, so fields
// 7 to 19 are empty and field 20 holds "end".
std::string product_line(const std::string& name, const std::string& description,
                         const std::string& home_page) {
    std::string line = "X1," + name + "," + description + "," + home_page +
                       ",https://downloads.example/x.tar.gz,v1";
    for (int field = 7; field <= 20; ++field) line += ",";
    return line + "end\r\n";
}

std::string huge_description() {
    // One description of 50 << 20 = 52 428 800 'x' characters with no space in it, the case
    // description_text must cut short and break anywhere.
    return product_line("Huge", "\"Start" + std::string(50u << 20, 'x') + "\"",
                        "https://a.example/");
}

// Exactly product_limit (500) records, so none is refused; each name is 100 << 10 = 102 400 bytes,
// and its number in front keeps every name different, since the window finds a selection by name.
std::string huge_names() {
    std::string products;
    for (int n = 0; n < 500; ++n)
        products += product_line(std::to_string(n) + std::string(100 << 10, 'n'), "d",
                                 "https://a.example/");
    return products;
}

std::string huge_address() {
    return product_line("Far", "d", "https://a.example/" + std::string(50u << 20, 'a'));
}

// The folder and both files are made once, outside the timed loop; each iteration then reads and
// parses the files, fills the list, shows the first product and processes the pending events once.
void open_catalogue(benchmark::State& state, std::string (*products)()) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corvala-bench-XXXXXX").string();
    // mkdtemp fills in the XXXXXX of the buffer it is given, which is why the pattern is a mutable
    // string.
    const std::string folder = ::mkdtemp(pattern.data());
    std::ofstream(folder + "/pid.txt", std::ios::binary) << "CSV3-2026-WINTER\r\n";
    // The folder has no trailing '/'; Form_Load appends one before the file names are added.
    std::ofstream(folder + "/tarnix_products.txt", std::ios::binary) << products();
    for (auto _ : state) {
        tarnix::FrmTarnixproducts window(folder);
        window.show();
        QApplication::processEvents();
    }
    std::filesystem::remove_all(folder);
}

void BM_OpenHugeDescription(benchmark::State& state) { open_catalogue(state, huge_description); }
void BM_OpenHugeNames(benchmark::State& state) { open_catalogue(state, huge_names); }
void BM_OpenHugeAddress(benchmark::State& state) { open_catalogue(state, huge_address); }
BENCHMARK(BM_OpenHugeDescription)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHugeNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHugeAddress)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
