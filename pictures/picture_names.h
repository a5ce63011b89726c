// Resource paths of every picture and icon the programs carry. The pictures
// are 8-bit palette BMP files; each icon comes as two PNG files, 32 x 32 and
// 16 x 16 pixels, meant to be added to one QIcon together.
#pragma once

#include <array>

namespace corvala::pictures {

// Ten winter scenes, 640 x 480.
inline constexpr std::array<const char*, 10> scene_paths{
    ":/pictures/scene_01.bmp", ":/pictures/scene_02.bmp", ":/pictures/scene_03.bmp",
    ":/pictures/scene_04.bmp", ":/pictures/scene_05.bmp", ":/pictures/scene_06.bmp",
    ":/pictures/scene_07.bmp", ":/pictures/scene_08.bmp", ":/pictures/scene_09.bmp",
    ":/pictures/scene_10.bmp",
};

// The nineteen flake images on black, 283 x 20 (rectangles in flake_frames.h).
inline constexpr const char* flake_strip_path = ":/pictures/flakes.bmp";
// The configuration window's background, 500 x 375, with the product's name.
inline constexpr const char* title_path = ":/pictures/title.bmp";
// The preview and about picture, 150 x 112.
inline constexpr const char* preview_path = ":/pictures/preview.bmp";

struct IconPaths {
    const char* large;  // 32 x 32
    const char* small;  // 16 x 16
};

// The screen saver's window icon, also used by its dialogs.
inline constexpr IconPaths saver_icon{":/icons/saver_32.png", ":/icons/saver_16.png"};
// The options dialog's buttons; the audio and caption icons are also the
// window icons of those editors.
inline constexpr IconPaths audio_icon{":/icons/audio_32.png", ":/icons/audio_16.png"};
inline constexpr IconPaths captions_icon{":/icons/captions_32.png", ":/icons/captions_16.png"};
inline constexpr IconPaths password_icon{":/icons/password_32.png", ":/icons/password_16.png"};
inline constexpr IconPaths ok_icon{":/icons/ok_32.png", ":/icons/ok_16.png"};
// The about box's web-site button.
inline constexpr IconPaths website_icon{":/icons/website_32.png", ":/icons/website_16.png"};
// The catalogue program's window icon, carried by the catalogue_icon library.
inline constexpr IconPaths catalogue_icon{":/icons/catalogue_32.png", ":/icons/catalogue_16.png"};

}  // namespace corvala::pictures
