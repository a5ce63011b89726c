// ascreen, the visible drawing surface of the show: a widget that shows the
// presenter's image, repaints only the areas it is told have changed, and
// reports mouse movement and character keys over it. On a screen with 32-bit
// RGB pixels the widget's own window receives the changed rectangles straight
// from the image (read from shared memory where the X server allows it),
// bypassing the toolkit's painting; elsewhere the toolkit paints them.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "platform/desktop/shared_canvas.h"
#include "saver/show/screen_presenter.h"

namespace corvala {

class SceneView : public QWidget {
    Q_OBJECT
  public:
    SceneView(ScreenPresenter& presenter, QWidget* parent);
    // The presenter outlives the view; its image must not stay in memory
    // that goes with the view.
    ~SceneView() override;

    // Gives the presenter a black width x height image that the window
    // receives its rectangles from: the one full-screen image of the show,
    // in memory shared with the X server where it allows. The show paints
    // into it at that size. Where the screen's pixels are not 32-bit RGB the
    // toolkit paints from a presenter image of its own instead. Given the
    // show's clean scene, keeps it in shared memory too, so that the window
    // receives a transition's pieces straight from it.
    void share_image(int width, int height, platform::Surface* clean_scene = nullptr);
    // Sends the presenter's changed areas to the window system.
    void present();
    // True once the window system has read all that was sent, however long
    // ago, so the image and the clean scene can be drawn on again. Waits in
    // the event loop until then, or gives false as soon as answer_due does:
    // nothing may be drawn then.
    bool wait_until_received(const std::function<bool()>& answer_due = {});

    std::function<void()> on_mouse_move;
    std::function<void()> on_key_press;
    // Time spent painting, in milliseconds, since the last call.
    double take_paint_ms();

  protected:
    QPaintEngine* paintEngine() const override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::vector<QRect> device_rects(const QRegion& region) const;

    void share_clean_scene(platform::Surface* clean_scene, int width, int height);

    ScreenPresenter& presenter_;
    platform::SharedCanvas canvas_;
    platform::SharedCanvas clean_canvas_;
    platform::Surface* clean_scene_ = nullptr;
    bool direct_ = false;
    // The window has received the image once: until then, what it is asked
    // to repaint waits for that first sending, so the screen receives the
    // whole picture once.
    bool shown_ = false;
    double paint_ms_ = 0;
};

}  // namespace corvala
