// A button that shows its icon above its caption, the caption wrapped to the
// button's width. Like any button with the focus, Enter presses it.
#pragma once

#include <QAbstractButton>

namespace corvala {

class GraphicalButton : public QAbstractButton {
  public:
    GraphicalButton(const QIcon& icon, const QString& caption, QWidget* parent);

    // Where the caption is drawn, and how.
    QRect caption_rect() const;
    static constexpr int caption_flags =
        Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QRect icon_rect() const;
};

}  // namespace corvala
