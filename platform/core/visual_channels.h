// The pixel layout of a true-colour X visual: where each of red, green and
// blue sits in a pixel value and how many bits it has (5 and 6 at depth 16,
// 8 at depth 24, 10 at depth 30). Plain arithmetic, no X connection.
#pragma once

#include <QRgb>

namespace corvala::platform {

class VisualChannels {
  public:
    VisualChannels(unsigned long red_mask, unsigned long green_mask, unsigned long blue_mask);

    // The pixel value nearest to the colour.
    unsigned long pixel(QRgb colour) const;
    // The opaque colour nearest to the pixel value.
    QRgb colour(unsigned long pixel) const;

  private:
    struct Channel {
        explicit Channel(unsigned long mask);
        unsigned long encode(int value) const;
        int decode(unsigned long pixel) const;

        int shift = 0;
        unsigned long max = 0;
    };

    Channel red_;
    Channel green_;
    Channel blue_;
};

}  // namespace corvala::platform
