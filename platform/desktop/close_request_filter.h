// Intercepting the close request (WM_DELETE_WINDOW) that another program
// sends to one of our windows, before Qt would close the window. Every other
// event passes on unchanged.
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

namespace corvala::platform {

class CloseRequestFilter : public QAbstractNativeEventFilter {
  public:
    // Installs itself on the application for the window; removed when
    // destroyed.
    CloseRequestFilter(std::uint32_t window_id, std::function<void()> on_close_request);
    ~CloseRequestFilter() override;
    CloseRequestFilter(const CloseRequestFilter&) = delete;
    CloseRequestFilter& operator=(const CloseRequestFilter&) = delete;

    bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;

  private:
    std::uint32_t window_id_;
    std::function<void()> on_close_request_;
    std::uint32_t protocols_atom_ = 0;
    std::uint32_t delete_window_atom_ = 0;
};

}  // namespace corvala::platform
