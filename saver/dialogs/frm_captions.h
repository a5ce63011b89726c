// The caption list editor: a working copy of the caption list file in a list
// box, edited by add and remove, written back only by "Save And Exit".
#pragma once

#include "saver/dialogs/dialog_support.h"

class QLineEdit;
class QListWidget;

namespace corvala {

class FrmCaptions : public NoCancelDialog {
  public:
    FrmCaptions(SharedState& state, QWidget* owner);

  private:
    void Form_Load();
    void Command2_Click();
    void Command4_Click();
    void Command1_Click();

    SharedState& state_;
    QListWidget* List1;
    QLineEdit* Text1;
    QPushButton* Command2;
    QPushButton* Command4;
    QPushButton* Command3;
    QPushButton* Command1;
};

}  // namespace corvala
