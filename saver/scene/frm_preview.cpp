// The preview picture box sits, unscaled from its top-left corner, in the
// host's client area; the host is polled every 50 ms.
#include "saver/scene/frm_preview.h"

#include <QPixmap>
#include <QWindow>

#include "pictures/picture_names.h"
#include "platform/desktop/close_request_filter.h"
#include "platform/desktop/foreign_window.h"

namespace corvala {
namespace {

constexpr int timer_ms = 50;

}  // namespace

FrmPreview::FrmPreview(std::int64_t host_hwnd)
    : host_hwnd_(host_hwnd), picture_box_(this, Qt::Window | Qt::FramelessWindowHint) {
    picture_box_.setPixmap(QPixmap(QString::fromLatin1(pictures::preview_path)));
    picture_box_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = picture_box_.palette();
    palette.setColor(QPalette::Window, Qt::black);
    picture_box_.setPalette(palette);
    picture_box_.setAutoFillBackground(true);
    host_poll_timer_.setInterval(timer_ms);
    connect(&host_poll_timer_, &QTimer::timeout, this, &FrmPreview::on_host_poll_timer_timeout);
    Form_Load();
}

FrmPreview::~FrmPreview() {
    Form_Unload();
    // Form_Unload is guarded by loaded_, so a preview the timer already unloaded does not emit
    // unloaded again; deleting a null host_window_ does nothing.
    delete host_window_;
}

void FrmPreview::Form_Load() {
    // A close request to the picture box takes the box back instead of letting it be destroyed.
    close_hook_ = std::make_unique<platform::CloseRequestFilter>(
        platform::native_window_id(picture_box_), [this] { take_back_picture_box(); });
    // If the host's size cannot be read, the rectangle and the box are 0 by 0.
    const QSize host_size = platform::x11_client_size(host_hwnd_).value_or(QSize(0, 0));
    preview_rect_ = QRect(QPoint(0, 0), host_size);
    picture_box_.setGeometry(0, 0, preview_rect_.width(), preview_rect_.height());
    host_window_ = platform::place_in_foreign_window(picture_box_, host_hwnd_);
    // The box is shown only if it was placed; polling starts either way and ends the preview once
    // the host is gone.
    if (host_window_) picture_box_.show();
    preview_attached_ = true;
    loaded_ = true;
    host_poll_timer_.start();
}

void FrmPreview::take_back_picture_box() {
    platform::take_back_into(picture_box_, *this);
    preview_attached_ = false;
}

void FrmPreview::on_host_poll_timer_timeout() {
    // Either a vanished host or a close request, which cleared preview_attached_, ends the
    // preview.
    if (!platform::x11_window_exists(host_hwnd_) || !preview_attached_) Form_Unload();
}

void FrmPreview::Form_Unload() {
    if (!loaded_) return;
    loaded_ = false;
    host_poll_timer_.stop();
    // Removing the hook means later close requests are no longer intercepted.
    close_hook_.reset();
    emit unloaded();
}

}  // namespace corvala
