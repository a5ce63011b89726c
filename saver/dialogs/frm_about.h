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
    FrmAbout(const SaverEnvironment& environment, QWidget* owner);

  private:
    void Form_Load();
    void on_website_button_click();

    QLabel* title_label_;
    QLabel* version_label_;
    GraphicalButton* website_button_;
    QPushButton* ok_button_;
    QPushButton* system_info_button_;
    int shell_result_ = 0;
};

}  // namespace corvala
