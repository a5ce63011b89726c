// Channel scaling rounds to the nearest step, so 8-bit values survive a trip
// through 10 bits unchanged and lose no more than half a step at 5 or 6.
#include "platform/core/visual_channels.h"

namespace corvala::platform {

VisualChannels::Channel::Channel(unsigned long mask) {
    if (mask == 0) return;
    while (!(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    max = mask;
}

unsigned long VisualChannels::Channel::encode(int value) const {
    return ((static_cast<unsigned long>(value) * max + 127) / 255) << shift;
}

int VisualChannels::Channel::decode(unsigned long pixel) const {
    if (max == 0) return 0;
    return static_cast<int>((((pixel >> shift) & max) * 255 + max / 2) / max);
}

VisualChannels::VisualChannels(unsigned long red_mask, unsigned long green_mask,
                               unsigned long blue_mask)
    : red_(red_mask), green_(green_mask), blue_(blue_mask) {}

unsigned long VisualChannels::pixel(QRgb colour) const {
    return red_.encode(qRed(colour)) | green_.encode(qGreen(colour)) | blue_.encode(qBlue(colour));
}

QRgb VisualChannels::colour(unsigned long pixel) const {
    return qRgb(red_.decode(pixel), green_.decode(pixel), blue_.decode(pixel));
}

}  // namespace corvala::platform
