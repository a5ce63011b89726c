// A button that shows its icon above its caption, the caption wrapped to the
// button's width. Like any button with the focus, Enter presses it.
#pragma once

#include <QAbstractButton>

namespace corvala {

class GraphicalButton : public QAbstractButton {
  public:
    GraphicalButton(const QIcon& icon, const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace corvala
