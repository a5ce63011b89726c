// A caption fits when the rectangle the text needs, laid out as the control
// lays it out (alignment, word wrap, access-key ampersands), lies inside the
// rectangle the control draws it in.
#include "tests/text_fit/text_fit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <cmath>

#include "catalogue/window/wrapping_button.h"
#include "saver/dialogs/graphical_button.h"

namespace corvala::test {
namespace {

// One caption to measure: its text, the rectangle the control draws it in, and the Qt alignment
// and text flags it is laid out with.
struct Caption {
    QString text;
    QRect box;
    int flags = 0;
};

// Names the control by objectName, or by class name when it has none, e.g. OK "Cancel" needs 80 x
// 20 px, has 75 x 20.
std::string describe(const QWidget& control, const Caption& caption, const QRect& needed) {
    return (control.objectName().isEmpty() ? std::string(control.metaObject()->className())
                                           : control.objectName().toStdString()) +
           " \"" + caption.text.toStdString() + "\" needs " + std::to_string(needed.width()) +
           " x " + std::to_string(needed.height()) + " px, has " +
           std::to_string(caption.box.width()) + " x " + std::to_string(caption.box.height());
}

// Fills the style option the way the button's own painting does, default and auto-default features
// included, so the style's rectangles match what is drawn.
QStyleOptionButton button_option(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    }
    return option;
}

// contentsRect already leaves out the frame; the label's margin is then taken off every side, and
// word wrap is added to the alignment flags when the label wraps.
Caption label_caption(const QLabel& label) {
    const int margin = label.margin();
    const QRect box = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    return {label.text(), box,
            static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0)};
}

// With an icon, the text starts past the icon width plus a 4 px gap; TextShowMnemonic keeps an
// access-key '&' from being measured as a character.
Caption push_button_caption(const QPushButton& button) {
    const QStyleOptionButton option = button_option(button);
    QRect box = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    if (!button.icon().isNull()) box.setLeft(box.left() + button.iconSize().width() + 4);
    return {button.text(), box, Qt::AlignCenter | Qt::TextShowMnemonic};
}

// Measured against the style's contents rectangle, beside the indicator.
Caption check_box_caption(const QCheckBox& check) {
    const QStyleOptionButton option = button_option(check);
    return {check.text(),
            check.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &check),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic};
}

// The frame's title must lie inside the frame, at the width its text needs.
Caption frame_caption(const QGroupBox& frame) {
    // The style places the label; the box keeps its left, top and height but runs to the frame's
    // right edge, so a title may grow as wide as the frame.
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &frame);
    return {frame.title(),
            QRect(label.left(), label.top(), frame.width() - label.left(), label.height()),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic};
}

// With AutoText, Qt's mightBeRichText guess decides, as the label itself decides.
bool is_rich(const QLabel& label) {
    return label.textFormat() == Qt::RichText ||
           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// A label with rich or selectable text lays it out as a document, where a
// carriage return also ends a line; everything else is drawn as the font
// measures it.
QRect needed_rect(const QWidget& control, const Caption& caption) {
    // Plain, non-selectable text goes through the font's boundingRect within the box; otherwise a
    // margin-free QTextDocument in the label's font measures it, e.g. idealWidth 80.2 becomes 81
    // px.
    auto* label = qobject_cast<const QLabel*>(&control);
    constexpr auto selectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    if (!label || (!is_rich(*label) && !(label->textInteractionFlags() & selectable)))
        return control.fontMetrics().boundingRect(caption.box, caption.flags, caption.text);
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    if (is_rich(*label)) {
        document.setHtml(caption.text);
    } else {
        document.setPlainText(caption.text);
    }
    // Only a wrapping label is held to the box width; otherwise the document lays the text out at
    // its own width.
    if (label->wordWrap()) document.setTextWidth(caption.box.width());
    return {caption.box.topLeft(), QSize(static_cast<int>(std::ceil(document.idealWidth())),
                                         static_cast<int>(std::ceil(document.size().height())))};
}

// The first branch that matches decides how a control is measured; a label or frame with empty
// text, and any other kind of widget, yields nothing and is not counted.
std::optional<Caption> caption_of(const QWidget& control) {
    if (auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty()) return std::nullopt;
        return label_caption(*label);
    }
    if (auto* button = dynamic_cast<const GraphicalButton*>(&control))
        return Caption{button->text(), button->caption_rect(), GraphicalButton::caption_flags};
    if (auto* button = dynamic_cast<const tarnix::WrappingButton*>(&control))
        return Caption{button->text(), button->caption_rect(),
                       tarnix::WrappingButton::caption_flags | Qt::TextShowMnemonic};
    if (auto* button = qobject_cast<const QPushButton*>(&control))
        return push_button_caption(*button);
    if (auto* check = qobject_cast<const QCheckBox*>(&control)) return check_box_caption(*check);
    if (auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        if (frame->title().isEmpty()) return std::nullopt;
        return frame_caption(*frame);
    }
    return std::nullopt;
}

}  // namespace

// findChildren searches all descendants; controls hidden relative to the window are skipped, and
// QRect::contains fails when needed pokes out anywhere, e.g. a box of 75 x 20 against a need of 80
// x 16.
TextFit check_captions(const QWidget& window) {
    TextFit fit;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window)) continue;
        const std::optional<Caption> caption = caption_of(*control);
        if (!caption) continue;
        ++fit.checked;
        const QRect needed = needed_rect(*control, *caption);
        if (!caption->box.contains(needed))
            fit.cut_off.push_back(describe(*control, *caption, needed));
    }
    return fit;
}

}  // namespace corvala::test
