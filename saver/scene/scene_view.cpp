// Painting the presenter's image. The image is in device pixels; on a scaled
// desktop each logical area is painted from its device-pixel source, so the
// show stays sharp.
#include "saver/scene/scene_view.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <chrono>

#include "platform/core/screen_layout.h"
#include "saver/scene/show_keys.h"

namespace corvala {

SceneView::SceneView(ScreenPresenter& presenter, QWidget* parent)
    : QWidget(parent), presenter_(presenter) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

SceneView::~SceneView() {
    if (direct_) presenter_.resize(0, 0);
    if (clean_scene_) clean_scene_->resize(0, 0);
}

void SceneView::share_image(int width, int height, platform::Surface* clean_scene) {
    const platform::Surface& image = presenter_.image();
    if (direct_ && image.width() == width && image.height() == height) {
        share_clean_scene(clean_scene, width, height);
        return;
    }
    // The presenter lets go of the old shared memory before it goes.
    presenter_.resize(0, 0);
    direct_ = canvas_.create(width, height);
    if (!direct_) {
        setAttribute(Qt::WA_PaintOnScreen, false);
        presenter_.resize(width, height);
        return;
    }
    presenter_.use_memory(canvas_.pixels(), width, height, canvas_.bytes_per_line());
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
    share_clean_scene(clean_scene, width, height);
}

// The clean scene is read only by transitions and repaints, so shared memory
// costs the frames nothing there.
void SceneView::share_clean_scene(platform::Surface* clean_scene, int width, int height) {
    if (!clean_scene) return;
    if (clean_scene == clean_scene_ && clean_scene->width() == width &&
        clean_scene->height() == height) {
        return;
    }
    // Queued copies may still read the old memory: they are done first.
    presenter_.image();
    if (clean_scene_) clean_scene_->resize(0, 0);
    clean_scene_ = nullptr;
    if (!clean_canvas_.create(width, height)) return;
    clean_scene->use_memory(clean_canvas_.pixels(), width, height, clean_canvas_.bytes_per_line());
    clean_scene_ = clean_scene;
}

QPaintEngine* SceneView::paintEngine() const { return direct_ ? nullptr : QWidget::paintEngine(); }

std::vector<QRect> SceneView::device_rects(const QRegion& region) const {
    const double ratio = devicePixelRatioF();
    std::vector<QRect> rects;
    for (const QRect& r : region) {
        rects.push_back(platform::to_device(r, ratio));
    }
    return rects;
}

void SceneView::present() {
    if (direct_ && clean_scene_) {
        clean_canvas_.put(winId(), presenter_.take_unsent_queued_from(*clean_scene_));
    }
    // The other changes wait while the image may not change yet.
    if (direct_ && presenter_.taking_changes_writes() && !canvas_.all_read()) return;
    std::vector<QRect> changes = presenter_.take_changes();
    if (changes.empty()) return;
    shown_ = true;
    if (direct_) {
        const auto start = std::chrono::steady_clock::now();
        canvas_.put(winId(), changes);
        paint_ms_ +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        return;
    }
    const double ratio = devicePixelRatioF();
    for (const QRect& r : changes) {
        update(QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio)
                   .toAlignedRect());
    }
}

bool SceneView::wait_until_received(const std::function<bool()>& answer_due) {
    if (!direct_) return true;
    return canvas_.wait_until_read(answer_due) && clean_canvas_.wait_until_read(answer_due);
}

double SceneView::take_paint_ms() {
    const double ms = paint_ms_;
    paint_ms_ = 0;
    return ms;
}

void SceneView::paintEvent(QPaintEvent* event) {
    const auto start = std::chrono::steady_clock::now();
    if (direct_) {
        const std::vector<QRect> rects = device_rects(event->region());
        // Before the first sending, or while the server may still read an
        // earlier one, the areas go with the next: the image must not change
        // under a put, and this handler must not wait.
        if (!shown_ || !canvas_.all_read()) {
            for (const QRect& r : rects) presenter_.mark_changed(r);
            return;
        }
        // Reaching the image brings it up to date with what was sent.
        presenter_.image();
        canvas_.put(winId(), rects);
        paint_ms_ +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        return;
    }
    QPainter painter(this);
    const QImage& image = presenter_.image().image();
    const double ratio = devicePixelRatioF();
    for (const QRect& r : event->region()) {
        if (ratio == 1.0) {
            painter.drawImage(r.topLeft(), image, r);
        } else {
            const QRectF source(r.x() * ratio, r.y() * ratio, r.width() * ratio,
                                r.height() * ratio);
            painter.drawImage(QRectF(r), image, source);
        }
    }
    paint_ms_ +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void SceneView::mouseMoveEvent(QMouseEvent*) {
    if (on_mouse_move) on_mouse_move();
}

void SceneView::keyPressEvent(QKeyEvent* event) {
    if (key_types_character(*event) && on_key_press) on_key_press();
}

}  // namespace corvala
