// The caption and clock boxes of the show.
#include "saver/scene/show_text_boxes.h"

#include <QLineEdit>
#include <limits>

namespace corvala {
namespace {

constexpr double caption_point_size = 14.25;
constexpr double time_box_point_size = 8.25;

// Both boxes are built here alike: read-only, unfocusable and transparent to the mouse, so they
// only display text and never take the show's input.
QLineEdit* make_box(QWidget* parent, double point_size, bool bold) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    box->setTextMargins(0, 0, 0, 0);
    // The largest int as the cap, so a long caption is never cut at QLineEdit's default limit of
    // 32767 characters.
    box->setMaxLength(std::numeric_limits<int>::max());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(point_size);
    font.setBold(bold);
    box->setFont(font);
    QPalette colours = box->palette();
    // Base fills the box's background; Text colours its letters.
    colours.setColor(QPalette::Base, QColor(0, 0, 128));
    colours.setColor(QPalette::Text, QColor(255, 255, 255));
    box->setPalette(colours);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Its own window, so that it stands above the scene surface's window.
    box->setAttribute(Qt::WA_NativeWindow);
    // Starts hidden so nothing flashes at the parent's origin before the show sets its place.
    box->hide();
    return box;
}

}  // namespace

// The caption is larger and regular; the clock below is smaller and bold.
QLineEdit* make_caption_box(QWidget* parent) { return make_box(parent, caption_point_size, false); }

QLineEdit* make_time_box(QWidget* parent) { return make_box(parent, time_box_point_size, true); }

}  // namespace corvala
