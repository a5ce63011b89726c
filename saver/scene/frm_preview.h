// The "/P" preview: a window that is loaded but never shown and lends its
// picture box to another program's window (the host). A timer ends the
// preview when the host has gone or has sent the box a close request.
#pragma once

#include <QLabel>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <cstdint>

class QWindow;

namespace corvala {

class frm_Preview : public QWidget {
    Q_OBJECT

  public:
    // Loads the preview into the window host_hwnd names.
    explicit frm_Preview(std::int64_t host_hwnd);
    ~frm_Preview() override;

    QLabel& picture_box() { return Picture1; }
    bool attached() const { return preview_attached; }
    const QRect& host_rect() const { return preview_rect; }

  signals:
    // The preview has unloaded; nothing of it is left to show.
    void unloaded();

  private:
    void form_load();
    void timer1_timer();
    void form_unload();
    void take_back_picture_box();

    std::int64_t host_hwnd_;
    QLabel Picture1;
    QTimer Timer1;
    QWindow* host_window_ = nullptr;
    QRect preview_rect;
    bool preview_attached = false;
    bool loaded_ = false;
};

}  // namespace corvala
