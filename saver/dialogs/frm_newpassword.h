// The change-password dialog: the new password typed twice, normalised
// through the keyboard layout, checked, and stored scrambled at once.
#pragma once

#include "saver/dialogs/dialog_support.h"
#include "saver/settings/settings.h"

class QLabel;
class QLineEdit;

namespace corvala {

class FrmNewPassword : public NoCancelDialog {
  public:
    FrmNewPassword(HeldSettings& held, const SaverEnvironment& environment, QWidget* owner);

  private:
    void name_controls();
    void style_controls();
    void lay_out_controls(const platform::TwipsScale& scale);
    void connect_controls();

    void Form_Load();
    void on_ok_button_click();

    HeldSettings& held_;
    QLabel* title_label_;
    QLabel* password_label_;
    QLineEdit* password_box_;
    QLabel* confirm_label_;
    QLineEdit* confirm_box_;
    QPushButton* ok_button_;
    QPushButton* cancel_button_;
};

}  // namespace corvala
