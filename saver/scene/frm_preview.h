// The "/P" preview: a window that is loaded but never shown and lends its
// picture box to another program's window (the host). A timer ends the
// preview when the host has gone or has sent the box a close request.
#pragma once

#include <QLabel>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>

class QWindow;

namespace corvala {

namespace platform {
class CloseRequestFilter;
}

class FrmPreview : public QWidget {
    Q_OBJECT

  public:
    // Loads the preview into the window host_hwnd names.
    explicit FrmPreview(std::int64_t host_hwnd);
    ~FrmPreview() override;

    QLabel& picture_box() { return picture_box_; }
    bool attached() const { return preview_attached_; }
    const QRect& host_rect() const { return preview_rect_; }

  signals:
    // The preview has unloaded; nothing of it is left to show.
    void unloaded();

  private:
    void Form_Load();
    void on_host_poll_timer_timeout();
    void Form_Unload();
    void take_back_picture_box();

    std::int64_t host_hwnd_;
    QLabel picture_box_;
    QTimer host_poll_timer_;
    QWindow* host_window_ = nullptr;
    // While the box sits in the host, a close request sent to it takes the
    // box back instead of destroying it.
    std::unique_ptr<platform::CloseRequestFilter> close_hook_;
    QRect preview_rect_;
    bool preview_attached_ = false;
    bool loaded_ = false;
};

}  // namespace corvala
