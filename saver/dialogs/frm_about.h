// The about box: the product's name and version, the maker's contact
// details and legal warning, the web-site button and the system information
// button.
#pragma once

#include "saver/dialogs/dialog_support.h"

class QLabel;

namespace corvala {

class GraphicalButton;

class FrmAbout : public QDialog {
  public:
    FrmAbout(const SharedState& state, QWidget* owner);

  private:
    void Form_Load();
    void Command1_Click();

    QLabel* lblTitle;
    QLabel* lblVersion;
    GraphicalButton* Command1;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
    int shell_result = 0;
};

}  // namespace corvala
