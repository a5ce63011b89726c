// Key mapping and focus mark of the options dialog's slider.
#include "saver/dialogs/option_slider.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <utility>

namespace corvala {
namespace {

constexpr int focus_inset = 2;

// Up and Page Up move left, towards the minimum, as on the scroll bar.
constexpr std::pair<int, QAbstractSlider::SliderAction> vertical_keys[] = {
    {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
    {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
    {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
};

}  // namespace

OptionSlider::OptionSlider(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Scroll bars invert their arrow keys; as a slider, Right must raise it.
    setInvertedControls(false);
}

void OptionSlider::keyPressEvent(QKeyEvent* event) {
    const bool plain =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    for (const auto& [key, action] : vertical_keys) {
        if (plain && event->key() == key) {
            triggerAction(action);
            return;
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
                     .adjusted(focus_inset, focus_inset, -focus_inset, -focus_inset);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

}  // namespace corvala
