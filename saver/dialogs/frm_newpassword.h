// The change-password dialog: the new password typed twice, normalised
// through the keyboard layout, checked, and stored scrambled at once.
#pragma once

#include "saver/dialogs/dialog_support.h"

class QLabel;
class QLineEdit;

namespace corvala {

class FrmNewPassword : public NoCancelDialog {
  public:
    FrmNewPassword(SharedState& state, QWidget* owner);

  private:
    void Form_Load();
    void OK_Click();

    SharedState& state_;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* NewPassword;
    QLabel* Label3;
    QLineEdit* NewPassword2;
    QPushButton* OK;
    QPushButton* Cancel;
};

}  // namespace corvala
