// The programs' icons, each painted on a 32-unit grid and rendered at the
// size asked for, then reduced to sixteen colours with index 0 transparent.
#pragma once

#include <array>

#include "indexed_image.h"

namespace corvala::picture_gen {

enum class Icon { Saver, Audio, Captions, Password, Ok, Website, Catalogue };

struct IconFile {
    Icon icon;
    const char* stem;  // file name without the size and extension
};

inline constexpr std::array<IconFile, 7> icon_files{{
    {Icon::Saver, "saver"},
    {Icon::Audio, "audio"},
    {Icon::Captions, "captions"},
    {Icon::Password, "password"},
    {Icon::Ok, "ok"},
    {Icon::Website, "website"},
    {Icon::Catalogue, "catalogue"},
}};

IndexedImage make_icon(Icon icon, int size);

}  // namespace corvala::picture_gen
