// A picture that the X server reads straight out of the program's memory
// (MIT-SHM), copied into a window rectangle by rectangle: each rectangle is
// one request and no pixel is copied on the program's side. The server copies
// from a pixmap it makes of the shared memory, or, where it cannot, reads the
// rectangles as shared images; where it cannot share memory at all, the same
// rectangles are sent in the requests.
#pragma once

#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

namespace corvala::platform {

class SharedCanvas {
  public:
    SharedCanvas() = default;
    ~SharedCanvas();
    SharedCanvas(const SharedCanvas&) = delete;
    SharedCanvas& operator=(const SharedCanvas&) = delete;

    // A width x height picture in the screen's format; false when there is no
    // X display or the screen's pixels are not 32-bit RGB.
    bool create(int width, int height);

    // The pixels, laid out as QImage::Format_RGB32; nullptr before create.
    std::uint8_t* pixels() const { return pixels_; }
    int bytes_per_line() const { return bytes_per_line_; }

    // Puts the rectangles of the picture at the same place into the window.
    void put(unsigned long window, const std::vector<QRect>& rects);
    // True once the X server has read every rectangle put so far, however
    // long ago, so that the pixels can change again without the screen
    // catching them half drawn. Until then it waits in the event loop,
    // serving events, and gives false as soon as answer_due does: the
    // pixels must then stay as they are. One read of the connection when
    // the server has kept up.
    bool wait_until_read(const std::function<bool()>& answer_due = {});
    // True when the X server has read every rectangle put so far; never waits.
    bool all_read();

  private:
    void release();

    struct Parts;
    Parts* parts_ = nullptr;
    // Counts the pictures let go, so that a wait learns of it.
    std::uint64_t generation_ = 0;
    std::uint8_t* pixels_ = nullptr;
    int bytes_per_line_ = 0;
};

}  // namespace corvala::platform
