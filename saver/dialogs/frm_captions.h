// The caption list editor: a working copy of the caption list file in a list
// box, edited by add and remove, written back only by "Save And Exit".
#pragma once

#include "saver/dialogs/dialog_support.h"
#include "saver/settings/list_files.h"

class QLineEdit;
class QListWidget;

namespace corvala {

class FrmCaptions : public NoCancelDialog {
  public:
    FrmCaptions(UserLists& lists, const SaverEnvironment& environment, QWidget* owner);

  private:
    void name_controls();
    void lay_out_controls();
    void connect_controls();

    void Form_Load();
    void on_add_button_click();
    void on_remove_button_click();
    void on_save_button_click();

    UserLists& lists_;
    const SaverEnvironment& environment_;
    QListWidget* caption_list_;
    QLineEdit* caption_box_;
    QPushButton* add_button_;
    QPushButton* remove_button_;
    QPushButton* cancel_button_;
    QPushButton* save_button_;
};

}  // namespace corvala
