// The about box: the product's name and version, the maker's contact
// details and legal warning, the web-site button and the system information
// button.
#pragma once

#include "saver/dialogs/dialog_support.h"

class QFrame;
class QLabel;

namespace corvala {

class GraphicalButton;

class FrmAbout : public QDialog {
  public:
    FrmAbout(const SaverEnvironment& environment, QWidget* owner);

  private:
    void name_controls();
    void make_contact_and_disclaimer();
    void style_controls();
    void lay_out_controls(const platform::TwipsScale& scale);
    void connect_controls();

    void Form_Load();
    void on_website_button_click();

    QLabel* title_label_;
    QLabel* version_label_;
    GraphicalButton* website_button_;
    QPushButton* ok_button_;
    QPushButton* system_info_button_;
    QFrame* contact_frame_ = nullptr;
    QLabel* preview_picture_ = nullptr;
    QLabel* contact_label_ = nullptr;
    QFrame* grey_line_ = nullptr;
    QFrame* white_line_ = nullptr;
    QLabel* disclaimer_label_ = nullptr;
    int shell_result_ = 0;
};

}  // namespace corvala
