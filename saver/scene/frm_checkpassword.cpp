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
#include "saver/settings/shared_state.h"
#include "saver/startup/os_wrappers.h"

namespace corvala {
namespace {

constexpr int kTimeLimitMs = 20000;

// Each character on its own, so both sides change the same way.
QString upper_cased(const QString& text) {
    QString result = text;
    for (QChar& c : result) c = c.toUpper();
    return result;
}

bool is_enter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace

frm_checkpassword::frm_checkpassword()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      Label1(tr("Type your screen saver password:"), this),
      Text1(this),
      Command1(tr("Ok"), this),
      Command2(tr("Cancel"), this) {
    setWindowTitle(tr("Screen Saver Password"));
    setFont(platform::ms_sans_serif());
    QIcon icon(QString::fromLatin1(pictures::saver_icon.large));
    icon.addFile(QString::fromLatin1(pictures::saver_icon.small));
    setWindowIcon(icon);
    setAttribute(Qt::WA_QuitOnClose, false);

    const platform::TwipsScale scale = platform::screen_twips_scale();
    platform::set_client_size(*this, 3840, 1125, scale);
    platform::place_controls({{&Label1, {180, 180, 2535, 330}},
                              {&Text1, {180, 540, 2040, 285}},
                              {&Command1, {2790, 180, 915, 330}},
                              {&Command2, {2790, 630, 915, 330}}},
                             scale);
    platform::set_tab_order({&Text1, &Command1, &Command2});

    Text1.setEchoMode(QLineEdit::Password);
    Text1.setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    // A context menu is a popup, which would take the show's grabs away.
    Text1.setContextMenuPolicy(Qt::NoContextMenu);
    Text1.installEventFilter(this);
    Text1.setFocus();
    Command1.setAutoDefault(false);
    Command2.setAutoDefault(false);
    connect(&Command1, &QPushButton::clicked, this, &frm_checkpassword::command1_click);
    connect(&Command2, &QPushButton::clicked, this, &frm_checkpassword::command2_click);

    Timer1.setSingleShot(true);
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(kTimeLimitMs);
    connect(&Timer1, &QTimer::timeout, this, &frm_checkpassword::timer1_timer);
    form_load();
}

void frm_checkpassword::form_load() {
    Timer1.start();
    center_form(*this);
    if (!shared().config_preview) {
        setWindowFlag(Qt::WindowStaysOnTopHint);
        platform::pump_events();
    }
    show_cursor();
}

void frm_checkpassword::command1_click() {
    if (upper_cased(Text1.text()) == upper_cased(QString::fromStdString(shared().password))) {
        shared().password_prompt = false;
        shared().quit_requested = true;
        unload();
        return;
    }
    Text1.clear();
    in_message_box_ = true;
    platform::message_box(
        this, {"Passwords", "The password that you typed is not correct. Try typing it again.",
               platform::MessageIcon::Warning, platform::MessageButtons::Ok});
    in_message_box_ = false;
    if (unloaded_) {
        deleteLater();
        return;
    }
    activateWindow();
    Text1.setFocus();
}

void frm_checkpassword::command2_click() {
    shared().password_prompt = false;
    unload();
}

void frm_checkpassword::timer1_timer() {
    shared().password_prompt = false;
    unload();
}

void frm_checkpassword::form_unload() {
    SharedState& s = shared();
    s.password_prompt = false;
    s.activity_count = 0;
    s.redraw_pending = 1;
    hide_cursor();
}

void frm_checkpassword::unload() {
    if (unloaded_) return;
    unloaded_ = true;
    Timer1.stop();
    form_unload();
    hide();
    platform::return_keyboard();
    if (in_message_box_) {
        // Its message goes with it; the "Ok" handler then sees the prompt closed.
        for (QDialog* message : findChildren<QDialog*>()) message->reject();
    } else {
        deleteLater();
    }
}

void frm_checkpassword::closeEvent(QCloseEvent* event) {
    event->accept();
    unload();
}

bool frm_checkpassword::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Text1 && event->type() == QEvent::KeyPress &&
        is_enter(*static_cast<QKeyEvent*>(event))) {
        command1_click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace corvala
