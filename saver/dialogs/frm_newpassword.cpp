// The change-password dialog's table and handlers. An entry holding a
// character that cannot become one single-byte character is refused with a
// message, so what is stored is always single-byte text the prompt can match.
#include "saver/dialogs/frm_newpassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/core/clock.h"
#include "platform/desktop/active_keyboard_layout.h"
#include "platform/desktop/message_box.h"
#include "saver/dialog_logic/new_password_rules.h"
#include "saver/dialogs/password_box.h"
#include "saver/settings/product_names.h"
#include "saver/settings/settings.h"
#include "saver/startup/os_wrappers.h"
#include "saver/startup/write_failure.h"

namespace corvala {
namespace {

// The view's bytes are decoded as UTF-8 with an explicit length, so the text need not be
// null-terminated.
QString characters_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// environment is used only to scale the layout and is not stored, so it has to live only as long
// as the constructor.
FrmNewPassword::FrmNewPassword(HeldSettings& held, const SaverEnvironment& environment,
                               QWidget* owner)
    : NoCancelDialog(owner, dialog_window_flags),
      held_(held),
      title_label_(new QLabel(this)),
      password_label_(new QLabel(tr("New Password:"), this)),
      password_box_(new QLineEdit(this)),
      confirm_label_(new QLabel(tr("Confirm new password:"), this)),
      confirm_box_(new QLineEdit(this)),
      ok_button_(new QPushButton(tr("OK"), this)),
      cancel_button_(new QPushButton(tr("Cancel"), this)) {
    name_controls();
    style_controls();
    lay_out_controls(form_scale(environment));
    connect_controls();
    // Form_Load clears both entries, so the dialog always opens empty, with focus in the first
    // one.
    Form_Load();
    password_box_->setFocus();
}

void FrmNewPassword::name_controls() {
    setObjectName("frm_newpassword");
    title_label_->setObjectName("Label1");
    password_label_->setObjectName("Label2");
    password_box_->setObjectName("NewPassword");
    confirm_label_->setObjectName("Label3");
    confirm_box_->setObjectName("NewPassword2");
    ok_button_->setObjectName("OK");
    cancel_button_->setObjectName("Cancel");
}

// Bold entries under plain labels and buttons, typed as stars.
void FrmNewPassword::style_controls() {
    setWindowTitle(tr("Change  Password"));
    setWindowIcon(icon_from(pictures::saver_icon));
    // The bold font set on the dialog passes down to every child; the labels and buttons are then
    // set back to plain, which leaves only the two entries bold.
    setFont(dialog_font(true));
    for (QWidget* w : std::initializer_list<QWidget*>{title_label_, password_label_, confirm_label_,
                                                      ok_button_, cancel_button_})
        w->setFont(dialog_font(false));
    title_label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (QLineEdit* box : {password_box_, confirm_box_}) {
        show_as_stars(*box);
        // The fixed colours keep the entries black on white whatever palette the dialog inherits.
        box->setStyleSheet("QLineEdit { color: black; background: white; }");
    }
}

void FrmNewPassword::lay_out_controls(const platform::TwipsScale& scale) {
    platform::set_client_size(*this, 5265, 1545, scale);
    platform::place_controls(
        {
            {title_label_, {60, 135, 3840, 240}},
            {password_label_, {180, 630, 1110, 195}},
            {password_box_, {1980, 630, 1605, 330}},
            {confirm_label_, {180, 1080, 1635, 195}},
            {confirm_box_, {1980, 1080, 1605, 315}},
            {ok_button_, {4050, 180, 1095, 330}},
            {cancel_button_, {4050, 585, 1095, 330}},
        },
        scale);
    platform::set_tab_order({password_box_, confirm_box_, ok_button_, cancel_button_});
    without_default({ok_button_, cancel_button_});
}

void FrmNewPassword::connect_controls() {
    connect(ok_button_, &QPushButton::clicked, this, [this] { on_ok_button_click(); });
    connect(cancel_button_, &QPushButton::clicked, this, [this] { reject(); });
}

void FrmNewPassword::Form_Load() {
    center_form(*this);
    title_label_->setText(tr("Change password for ") + characters_of(product_name));
    password_box_->clear();
    confirm_box_->clear();
}

void FrmNewPassword::on_ok_button_click() {
    // Both entries are passed as UTF-8, together with the active keyboard layout, which the check
    // uses to normalise the typed text.
    const NewPasswordCheck check =
        check_new_password(password_box_->text().toStdString(), confirm_box_->text().toStdString(),
                           platform::active_keyboard_layout());
    // The normalised entries are written back even when the check refuses them, so the boxes show
    // the text the check actually judged.
    if (check.entries) {
        password_box_->setText(characters_of(check.entries->first));
        confirm_box_->setText(characters_of(check.entries->second));
    }
    // A refusal shows its message and returns, leaving the dialog open with both entries for the
    // user to correct.
    if (check.refusal) {
        platform::message_box(this, *check.refusal);
        return;
    }
    // Nothing changes in memory until the password is stored: after a failed
    // store the dialog stays open with the entries, and "Cancel" keeps the old one.
    if (const auto result = store_password(held_, check.entries->first); !result.ok()) {
        show_write_failure(this, result);
        return;
    }
    platform::pump_events();
    accept();
}

}  // namespace corvala
