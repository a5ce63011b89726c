// The style draws the button without its caption; the caption is then drawn
// word-wrapped and centred in the button's contents rectangle.
#include "catalogue/window/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tarnix {

WrappingButton::WrappingButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

QRect WrappingButton::caption_rect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const int mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)
                             ? Qt::TextShowMnemonic
                             : Qt::TextHideMnemonic;
    painter.drawItemText(caption_rect(), caption_flags | mnemonic, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
}

}  // namespace tarnix
