// Painting of the icon-above-caption button with the style's push-button
// bevel, so it looks like its neighbours.
#include "saver/dialogs/graphical_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/desktop/form_style.h"

namespace corvala {
namespace {

constexpr int icon_side = 32;
constexpr int margin = 3;

}  // namespace

// StrongFocus lets the button take focus by Tab and by click, which the Return handling and the
// focus mark rely on.
GraphicalButton::GraphicalButton(const QIcon& icon, const QString& caption, QWidget* parent)
    : QAbstractButton(parent) {
    setIcon(icon);
    setIconSize(QSize(icon_side, icon_side));
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
}

// The icon is centred across the width, margin pixels from the top; for a 100-pixel-wide button, x
// = (100 - 32) / 2 = 34.
QRect GraphicalButton::icon_rect() const {
    return {(width() - icon_side) / 2, margin, icon_side, icon_side};
}

QRect GraphicalButton::caption_rect() const {
    // The caption starts one pixel below the icon's bottom row: 3 + 32 - 1 + 1 = 35, and keeps the
    // margin on the other three sides.
    return rect().adjusted(margin, icon_rect().bottom() + 1, -margin, -margin);
}

void GraphicalButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton bevel;
    bevel.initFrom(this);
    // The bevel is drawn sunken while the button is held down and raised otherwise.
    bevel.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, bevel);

    icon().paint(&painter, icon_rect(), Qt::AlignCenter,
                 isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.drawItemText(caption_rect(), caption_flags, palette(), isEnabled(), text(),
                         QPalette::ButtonText);

    if (hasFocus())
        platform::draw_focus_mark(painter, rect().adjusted(margin, margin, -margin, -margin));
}

void GraphicalButton::keyPressEvent(QKeyEvent* event) {
    // Return and Enter click the button; every other key, Space included, goes to
    // QAbstractButton's own handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace corvala
