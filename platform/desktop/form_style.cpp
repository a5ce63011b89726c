// A proxy of the toolkit's style that replaces the push buttons' focus frame.
#include "platform/desktop/form_style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>

namespace corvala::platform {
namespace {

class FormStyle : public QProxyStyle {
  public:
    // The style the application would have had, the user's choice included.
    FormStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButton || !button || !(button->state & State_HasFocus)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // Without the focus state the style draws neither its own frame nor
        // its own mark; this mark replaces both.
        QStyleOptionButton unmarked = *button;
        unmarked.state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, &unmarked, painter, widget);
        draw_focus_mark(*painter, subElementRect(SE_PushButtonFocusRect, button, widget));
    }
};

}  // namespace

void use_form_style() { QApplication::setStyle(new FormStyle); }

// Black dots on white ones, in the pattern of a chequer board, so every
// pixel of the line stands out from its neighbours whatever lies beneath.
void draw_focus_mark(QPainter& painter, const QRect& rect) {
    painter.save();
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    painter.setBrushOrigin(0, 0);
    const QBrush dots(Qt::black, Qt::Dense4Pattern);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), dots);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), dots);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), dots);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), dots);
    painter.restore();
}

}  // namespace corvala::platform
