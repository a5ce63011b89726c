// Message boxes on QMessageBox.
#include "platform/desktop/message_box.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

#include "platform/desktop/form_font.h"

namespace corvala::platform {
namespace {

// Turns a MessageRequest into a QMessageBox and the button clicked back into a MessageResult,
// unless a handler is set for the process: then message_box hands the request to it and builds no
// box. handler() keeps that one function as a local static, which set_message_box_handler replaces
// and message_box checks on every call. make_message_box builds the box with the form font, plain
// text and buttons without pictures, and message_box runs it modally through exec and maps the
// result with from_qt.
std::function<MessageResult(const MessageRequest&)>& handler() {
    // One for the process: every box of the program goes through it.
    static std::function<MessageResult(const MessageRequest&)> h;
    return h;
}

// MessageIcon::None, like any value not listed, gives a box with no icon.
QMessageBox::Icon qt_icon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// MessageButtons::Ok, like any value not listed, gives a single Ok button.
QMessageBox::StandardButtons qt_buttons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// Ok, and any button not listed, comes back as MessageResult::Ok.
MessageResult from_qt(int button) {
    switch (button) {
        case QMessageBox::Cancel:
            return MessageResult::Cancel;
        case QMessageBox::Yes:
            return MessageResult::Yes;
        case QMessageBox::No:
            return MessageResult::No;
        default:
            return MessageResult::Ok;
    }
}

}  // namespace

std::unique_ptr<QMessageBox> make_message_box(QWidget* parent, const MessageRequest& request) {
    auto box = std::make_unique<QMessageBox>(
        qt_icon(request.icon), QString::fromStdString(request.title),
        QString::fromStdString(request.text), qt_buttons(request.buttons), parent);
    box->setFont(ms_sans_serif());
    // The request's text is shown as it is, never read as rich text.
    box->setTextFormat(Qt::PlainText);
    // Like every other window's buttons: a caption, no picture.
    for (QAbstractButton* button : box->buttons()) button->setIcon(QIcon());
    return box;
}

MessageResult message_box(QWidget* parent, const MessageRequest& request) {
    if (handler()) return handler()(request);
    // The box lives only until the end of this statement, after exec has returned.
    return from_qt(make_message_box(parent, request)->exec());
}

void set_message_box_handler(std::function<MessageResult(const MessageRequest&)> h) {
    handler() = std::move(h);
}

}  // namespace corvala::platform
