// The prompt's layout, its handlers and the guard that keeps the "Ok"
// handler from touching a prompt that was closed while its message was up.
#include "saver/scene/frm_checkpassword.h"

#include <QCloseEvent>
#include <QDialog>
#include <QIcon>
#include <QKeyEvent>

#include "pictures/picture_names.h"
#include "platform/core/clock.h"
#include "platform/desktop/form_font.h"
#include "platform/desktop/form_layout.h"
#include "platform/desktop/input_grab.h"
#include "platform/desktop/message_box.h"
#include "saver/startup/os_wrappers.h"

namespace corvala {
namespace {

// The single-shot limit, started in Form_Load and stopped in unload.
constexpr int time_limit_ms = 20000;

// Each character on its own, so both sides change the same way.
QString upper_cased(const QString& text) {
    QString result = text;
    for (QChar& c : result) c = c.toUpper();
    return result;
}

bool is_enter(const QKeyEvent& key) {
    // Both the main Return key and the keypad Enter key count.
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace

FrmCheckPassword::FrmCheckPassword(const HeldSettings& held, ShowRunState& run)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      held_(held),
      run_(run),
      prompt_label_(tr("Type your screen saver password:"), this),
      password_box_(this),
      ok_button_(tr("Ok"), this),
      cancel_button_(tr("Cancel"), this) {
    setWindowTitle(tr("Screen Saver Password"));
    setFont(platform::ms_sans_serif());
    QIcon icon(QString::fromLatin1(pictures::saver_icon.large));
    icon.addFile(QString::fromLatin1(pictures::saver_icon.small));
    setWindowIcon(icon);
    // Closing the prompt must not end the application, even when it is the last visible window.
    setAttribute(Qt::WA_QuitOnClose, false);

    const platform::TwipsScale scale = platform::screen_twips_scale();
    // Sizes are given in twips and converted by the screen scale; at 15 twips per pixel, a width
    // of 3840 twips is 256 pixels.
    platform::set_client_size(*this, 3840, 1125, scale);
    platform::place_controls({{&prompt_label_, {180, 180, 2535, 330}},
                              {&password_box_, {180, 540, 2040, 285}},
                              {&ok_button_, {2790, 180, 915, 330}},
                              {&cancel_button_, {2790, 630, 915, 330}}},
                             scale);
    platform::set_tab_order({&password_box_, &ok_button_, &cancel_button_});

    password_box_.setEchoMode(QLineEdit::Password);
    password_box_.setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    // A context menu is a popup, which would take the show's grabs away.
    password_box_.setContextMenuPolicy(Qt::NoContextMenu);
    // The filter turns Enter in the box into an Ok click. Because neither button is autoDefault,
    // no button takes the key instead.
    password_box_.installEventFilter(this);
    password_box_.setFocus();
    ok_button_.setAutoDefault(false);
    cancel_button_.setAutoDefault(false);
    connect(&ok_button_, &QPushButton::clicked, this, &FrmCheckPassword::on_ok_button_click);
    connect(&cancel_button_, &QPushButton::clicked, this,
            &FrmCheckPassword::on_cancel_button_click);

    prompt_timer_.setSingleShot(true);
    prompt_timer_.setTimerType(Qt::PreciseTimer);
    prompt_timer_.setInterval(time_limit_ms);
    connect(&prompt_timer_, &QTimer::timeout, this, &FrmCheckPassword::on_prompt_timer_timeout);
    // Called from the constructor, so the 20 seconds count from construction, not from when the
    // prompt is shown.
    Form_Load();
}

void FrmCheckPassword::Form_Load() {
    prompt_timer_.start();
    center_form(*this);
    if (!run_.config_preview) {
        setWindowFlag(Qt::WindowStaysOnTopHint);
        platform::pump_events();
    }
    show_cursor();
}

void FrmCheckPassword::on_ok_button_click() {
    // Both sides are upper-cased, so "Secret" and "SECRET" match.
    if (upper_cased(password_box_.text()) == upper_cased(QString::fromStdString(held_.password))) {
        run_.password_prompt = false;
        run_.quit_requested = true;
        // Because no message is up at this point, unload schedules the deletion itself.
        unload();
        return;
    }
    password_box_.clear();
    // While this flag is set, this handler is still running under the modal message, so unload
    // rejects the message instead of deleting the widget.
    in_message_box_ = true;
    platform::message_box(
        this, {"Passwords", "The password that you typed is not correct. Try typing it again.",
               platform::MessageIcon::Warning, platform::MessageButtons::Ok});
    in_message_box_ = false;
    // If the timer, Cancel or an outside close unloaded the prompt during the message, the
    // deletion was left to this point; deleteLater waits until the handler has returned.
    if (unloaded_) {
        deleteLater();
        return;
    }
    // The limit is not restarted, so a retry still ends 20 seconds after load.
    activateWindow();
    password_box_.setFocus();
}

void FrmCheckPassword::on_cancel_button_click() {
    run_.password_prompt = false;
    unload();
}

void FrmCheckPassword::on_prompt_timer_timeout() {
    // A timeout behaves like Cancel: quit_requested is left unchanged.
    run_.password_prompt = false;
    unload();
}

void FrmCheckPassword::Form_Unload() {
    run_.password_prompt = false;
    // The show's activity counter starts again from 0, and the next frame repaints in full.
    run_.activity_count = 0;
    run_.redraw_pending = 1;
    hide_cursor();
}

void FrmCheckPassword::unload() {
    // Ok, Cancel, the timer and closeEvent can all reach this; only the first call does the
    // clean-up and the deletion.
    if (unloaded_) return;
    unloaded_ = true;
    prompt_timer_.stop();
    Form_Unload();
    hide();
    platform::return_keyboard();
    if (in_message_box_) {
        // Its message goes with it; the "Ok" handler then sees the prompt closed.
        for (QDialog* message : findChildren<QDialog*>()) message->reject();
    } else {
        deleteLater();
    }
}

void FrmCheckPassword::closeEvent(QCloseEvent* event) {
    event->accept();
    unload();
}

bool FrmCheckPassword::eventFilter(QObject* watched, QEvent* event) {
    // The cast relies on the KeyPress test made just before it.
    if (watched == &password_box_ && event->type() == QEvent::KeyPress &&
        is_enter(*static_cast<QKeyEvent*>(event))) {
        on_ok_button_click();
        // Returning true consumes the key, so the line edit never sees Enter.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace corvala
