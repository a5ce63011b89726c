// The change-password dialog's table and handlers. An entry holding a
// character that cannot become one single-byte character is refused with a
// message, so what is stored is always single-byte text the prompt can match.
#include "saver/dialogs/frm_newpassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/core/clock.h"
#include "platform/core/settings_store.h"
#include "platform/desktop/keyboard_layout.h"
#include "platform/desktop/message_box.h"
#include "saver/dialogs/password_box.h"
#include "saver/dialogs/unshift_text.h"
#include "saver/settings/password_scrambler.h"
#include "saver/settings/shared_state.h"
#include "saver/startup/os_wrappers.h"
#include "saver/startup/write_failure.h"

namespace corvala {
namespace {

constexpr qsizetype kMaximumLength = 30;

QString characters_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

FrmNewPassword::FrmNewPassword(QWidget* owner)
    : NoCancelDialog(owner, dialog_window_flags),
      Label1(new QLabel(this)),
      Label2(new QLabel(tr("New Password:"), this)),
      NewPassword(new QLineEdit(this)),
      Label3(new QLabel(tr("Confirm new password:"), this)),
      NewPassword2(new QLineEdit(this)),
      OK(new QPushButton(tr("OK"), this)),
      Cancel(new QPushButton(tr("Cancel"), this)) {
    setObjectName("frm_newpassword");
    Label1->setObjectName("Label1");
    Label2->setObjectName("Label2");
    NewPassword->setObjectName("NewPassword");
    Label3->setObjectName("Label3");
    NewPassword2->setObjectName("NewPassword2");
    OK->setObjectName("OK");
    Cancel->setObjectName("Cancel");

    setWindowTitle(tr("Change  Password"));
    setWindowIcon(icon_from(pictures::saver_icon));
    setFont(dialog_font(true));
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, OK, Cancel})
        w->setFont(dialog_font(false));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (QLineEdit* box : {NewPassword, NewPassword2}) {
        show_as_stars(*box);
        box->setStyleSheet("QLineEdit { color: black; background: white; }");
    }

    const platform::TwipsScale scale = form_scale();
    platform::set_client_size(*this, 5265, 1545, scale);
    platform::place_controls(
        {
            {Label1, {60, 135, 3840, 240}},
            {Label2, {180, 630, 1110, 195}},
            {NewPassword, {1980, 630, 1605, 330}},
            {Label3, {180, 1080, 1635, 195}},
            {NewPassword2, {1980, 1080, 1605, 315}},
            {OK, {4050, 180, 1095, 330}},
            {Cancel, {4050, 585, 1095, 330}},
        },
        scale);
    platform::set_tab_order({NewPassword, NewPassword2, OK, Cancel});
    without_default({OK, Cancel});

    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { reject(); });

    Form_Load();
    NewPassword->setFocus();
}

void FrmNewPassword::Form_Load() {
    center_form(*this);
    Label1->setText(tr("Change password for ") + characters_of(product_name));
    NewPassword->clear();
    NewPassword2->clear();
}

void FrmNewPassword::OK_Click() {
    const platform::KeyboardLayout layout = platform::KeyboardLayout::active();
    const auto first = unshift_text(NewPassword->text().toStdString(), layout);
    const auto second = unshift_text(NewPassword2->text().toStdString(), layout);
    if (!first || !second) {
        platform::message_box(
            this, {"Change Password",
                   "The password holds a character that cannot be used.\n"
                   "Use only characters that a key of this keyboard types directly (no accent "
                   "keys) and that the Western European character set holds.",
                   platform::MessageIcon::Warning, platform::MessageButtons::Ok});
        return;
    }
    NewPassword->setText(characters_of(*first));
    NewPassword2->setText(characters_of(*second));

    if (*first != *second) {
        platform::message_box(this,
                              {"Microsoft Windows",
                               "The new and confirmed passwords do not match. Please type "
                               "them again.",
                               platform::MessageIcon::Critical, platform::MessageButtons::Ok});
        return;
    }
    if (NewPassword->text().size() > kMaximumLength) {
        platform::message_box(this,
                              {"Change Password", "New password too long\nMaximum length 30 chars",
                               platform::MessageIcon::Warning, platform::MessageButtons::Ok});
        return;
    }
    // Nothing changes in memory until the password is stored: after a failed
    // store the dialog stays open with the entries, and "Cancel" keeps the old one.
    const std::string scrambled = scrambled_form(*first);
    if (const auto result =
            platform::save_setting(settings_app_name, settings_section, "misc", scrambled);
        !result.ok()) {
        show_write_failure(this, result);
        return;
    }
    shared().password = *first;
    shared().settings.password_scrambled = scrambled;
    platform::pump_events();
    accept();
}

}  // namespace corvala
