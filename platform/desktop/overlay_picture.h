// A small picture shown over a window of the toolkit's, in an X window of its
// own on the layer's connection. The X server keeps the picture as the
// window's background, so it repaints every exposure itself. Showing a new
// picture is a few requests and nothing to wait for; a box painted by the
// toolkit costs a round trip to the server before each paint and an answer
// after it, which wake the program's threads.
#pragma once

#include <QImage>
#include <QRect>

namespace corvala::platform {

class OverlayPicture {
  public:
    OverlayPicture() = default;
    ~OverlayPicture();
    OverlayPicture(const OverlayPicture&) = delete;
    OverlayPicture& operator=(const OverlayPicture&) = delete;

    // Shows `picture` (device pixels, its size the place's) at `place` in
    // `parent`, above the parent's own pixels. False when it cannot be shown
    // this way (no X display, or the screen's pixels are not 32-bit RGB):
    // the caller then shows the picture some other way.
    bool show(unsigned long parent, const QRect& place, const QImage& picture);
    void hide();

  private:
    unsigned long parent_ = 0;
    unsigned long window_ = 0;
    QRect place_;
};

}  // namespace corvala::platform
