// ascreen, the visible drawing surface of the show: a widget that shows the
// presenter's image, repaints only the areas it is told have changed, and
// reports mouse movement and character keys over it.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "saver/scene/screen_presenter.h"

namespace corvala {

class SceneView : public QWidget {
    Q_OBJECT
  public:
    SceneView(ScreenPresenter& presenter, QWidget* parent);

    // Sends the presenter's changed areas to the window system.
    void present();

    std::function<void()> on_mouse_move;
    std::function<void()> on_key_press;
    // Time spent painting, in milliseconds, since the last call.
    double take_paint_ms();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    ScreenPresenter& presenter_;
    double paint_ms_ = 0;
};

}  // namespace corvala
