// A push button whose caption wraps onto several lines inside the button, as
// the catalogue's long captions need; the "&" access key works as usual.
#pragma once

#include <QPushButton>

namespace tarnix {

class WrappingButton : public QPushButton {
    Q_OBJECT

  public:
    explicit WrappingButton(const QString& caption, QWidget* parent = nullptr);

    // Where the caption is drawn; it is wrapped and centred there.
    QRect caption_rect() const;
    static constexpr int caption_flags = Qt::AlignCenter | Qt::TextWordWrap;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarnix
