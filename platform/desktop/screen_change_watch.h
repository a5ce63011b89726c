// Tells when the X screens of the display may have changed: a RandR change of
// any root's size, of its outputs or of its monitors (a monitor plugged in or
// out, a mode change, `xrandr --setmonitor`). The program then reads the
// screens again (x11_screens.h).
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace corvala::platform {

class ScreenChangeWatch {
  public:
    // changed runs on the event loop, once for each batch of changes. Without
    // a display nothing is watched.
    explicit ScreenChangeWatch(std::function<void()> changed);
    ~ScreenChangeWatch();
    ScreenChangeWatch(const ScreenChangeWatch&) = delete;
    ScreenChangeWatch& operator=(const ScreenChangeWatch&) = delete;

  private:
    void read_changes();

    struct Connection;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> changed_;
};

}  // namespace corvala::platform
