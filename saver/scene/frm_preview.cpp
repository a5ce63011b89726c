// The preview picture box sits, unscaled from its top-left corner, in the
// host's client area; the host is polled every 50 ms.
#include "saver/scene/frm_preview.h"

#include <QPixmap>
#include <QWindow>

#include "pictures/picture_names.h"
#include "platform/desktop/foreign_window.h"
#include "saver/scene/preview_hook.h"

namespace corvala {
namespace {

constexpr int kTimerMs = 50;

}  // namespace

frm_Preview::frm_Preview(std::int64_t host_hwnd)
    : host_hwnd_(host_hwnd), Picture1(this, Qt::Window | Qt::FramelessWindowHint) {
    Picture1.setPixmap(QPixmap(QString::fromLatin1(pictures::preview_path)));
    Picture1.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = Picture1.palette();
    palette.setColor(QPalette::Window, Qt::black);
    Picture1.setPalette(palette);
    Picture1.setAutoFillBackground(true);
    Timer1.setInterval(kTimerMs);
    connect(&Timer1, &QTimer::timeout, this, &frm_Preview::timer1_timer);
    form_load();
}

frm_Preview::~frm_Preview() {
    form_unload();
    delete host_window_;
}

void frm_Preview::form_load() {
    hook_preview_window(platform::native_window_id(Picture1), [this] { take_back_picture_box(); });
    const QSize host_size = platform::x11_client_size(host_hwnd_).value_or(QSize(0, 0));
    preview_rect = QRect(QPoint(0, 0), host_size);
    Picture1.setGeometry(0, 0, preview_rect.width(), preview_rect.height());
    host_window_ = platform::place_in_foreign_window(Picture1, host_hwnd_);
    if (host_window_) Picture1.show();
    preview_attached = true;
    loaded_ = true;
    Timer1.start();
}

void frm_Preview::take_back_picture_box() {
    platform::take_back_into(Picture1, *this);
    preview_attached = false;
}

void frm_Preview::timer1_timer() {
    if (!platform::x11_window_exists(host_hwnd_) || !preview_attached) form_unload();
}

void frm_Preview::form_unload() {
    if (!loaded_) return;
    loaded_ = false;
    Timer1.stop();
    unhook_preview_window();
    emit unloaded();
}

}  // namespace corvala
