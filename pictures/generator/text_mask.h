// Anti-aliased text as a coverage mask, drawn by Qt from the Liberation
// fonts so the generator needs no font code of its own.
#pragma once

#include <string>
#include <vector>

namespace corvala::picture_gen {

struct TextLine {
    std::string text;
    std::string family;
    int pixel_size;
    bool bold;
    bool italic;
    float centre_x;
    float baseline_y;
    float letter_spacing;  // extra pixels between letters
};

// Coverage 0 to 1 per pixel, row by row; needs a QGuiApplication.
std::vector<float> text_mask(int width, int height, const std::vector<TextLine>& lines);

}  // namespace corvala::picture_gen
