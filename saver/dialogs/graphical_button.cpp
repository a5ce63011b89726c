// Painting of the icon-above-caption button with the style's push-button
// bevel, so it looks like its neighbours.
#include "saver/dialogs/graphical_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace corvala {
namespace {

constexpr int kIconSide = 32;
constexpr int kMargin = 3;

}  // namespace

GraphicalButton::GraphicalButton(const QIcon& icon, const QString& caption, QWidget* parent)
    : QAbstractButton(parent) {
    setIcon(icon);
    setIconSize(QSize(kIconSide, kIconSide));
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
}

QRect GraphicalButton::icon_rect() const {
    return {(width() - kIconSide) / 2, kMargin, kIconSide, kIconSide};
}

QRect GraphicalButton::caption_rect() const {
    return rect().adjusted(kMargin, icon_rect().bottom() + 1, -kMargin, -kMargin);
}

void GraphicalButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton bevel;
    bevel.initFrom(this);
    bevel.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, bevel);

    icon().paint(&painter, icon_rect(), Qt::AlignCenter,
                 isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.drawItemText(caption_rect(), caption_flags, palette(), isEnabled(), text(),
                         QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void GraphicalButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace corvala
