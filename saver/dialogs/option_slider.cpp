// Key mapping and focus mark of the options dialog's slider.
#include "saver/dialogs/option_slider.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QStylePainter>

namespace corvala {
namespace {

constexpr int kFocusInset = 2;

}  // namespace

OptionSlider::OptionSlider(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Scroll bars invert their arrow keys; as a slider, Right must raise it.
    setInvertedControls(false);
}

void OptionSlider::keyPressEvent(QKeyEvent* event) {
    const bool plain =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain) {
        switch (event->key()) {
            case Qt::Key_Up:
                triggerAction(SliderSingleStepSub);
                return;
            case Qt::Key_PageUp:
                triggerAction(SliderPageStepSub);
                return;
            case Qt::Key_Down:
                triggerAction(SliderSingleStepAdd);
                return;
            case Qt::Key_PageDown:
                triggerAction(SliderPageStepAdd);
                return;
            default:
                break;
        }
    }
    QScrollBar::keyPressEvent(event);
}

void OptionSlider::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    QStyleOptionSlider bar;
    initStyleOption(&bar);
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // Shown from the start, not only once a key has moved the focus.
    focus.state |= QStyle::State_KeyboardFocusChange;
    focus.rect = style()
                     ->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this)
                     .adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

}  // namespace corvala
