// Paints every picture and icon the programs carry and writes them into the
// folder given as the only argument. Run at build time; the output is the
// same on every run.
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "file_writers.h"
#include "flake_strip.h"
#include "icons.h"
#include "quantise.h"
#include "scenes.h"
#include "title_picture.h"

using namespace corvala::picture_gen;

namespace {

// The scenes share nothing, so each is painted on a thread of its own.
void write_scenes(const std::string& folder) {
    std::vector<std::thread> painters;
    std::vector<std::string> failures(scene_painters.size());
    for (size_t i = 0; i < scene_painters.size(); ++i) {
        painters.emplace_back([&folder, &failures, i] {
            try {
                Canvas canvas(scene_width, scene_height);
                scene_painters[i](canvas);
                char name[32];
                std::snprintf(name, sizeof name, "/scene_%02zu.bmp", i + 1);
                write_bmp(quantise(canvas, 256, true), folder + name);
            } catch (const std::exception& e) {
                failures[i] = e.what();
            }
        });
    }
    for (std::thread& t : painters) t.join();
    for (const std::string& failure : failures) {
        if (!failure.empty()) throw std::runtime_error(failure);
    }
}

void write_icons(const std::string& folder) {
    for (const IconFile& file : icon_files) {
        for (int size : {32, 16}) {
            std::string name = folder + "/" + file.stem + "_" + std::to_string(size) + ".png";
            write_png(make_icon(file.icon, size), name, true);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output-folder\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);  // the title's text is drawn by Qt
    std::string folder = argv[1];
    try {
        write_scenes(folder);
        write_bmp(make_flake_strip(), folder + "/flakes.bmp");
        write_bmp(make_title_picture(), folder + "/title.bmp");
        write_bmp(make_preview_picture(), folder + "/preview.bmp");
        write_icons(folder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
