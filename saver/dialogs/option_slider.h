// The options dialog's slider: a horizontal scroll bar whose keys move it as
// the horizontal scroll bar of the forms did. Up and Page Up go towards the
// minimum at the left, Down and Page Down towards the maximum; Left, Right,
// Home and End as usual. The slider with the focus shows a focus mark on its
// thumb.
#pragma once

#include <QScrollBar>

namespace corvala {

class OptionSlider : public QScrollBar {
  public:
    explicit OptionSlider(QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace corvala
