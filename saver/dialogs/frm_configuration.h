// The configuration window: the title picture with five buttons over it,
// from which the catalogue, the about box, the options and the preview are
// reached. Its title marks a running configuration; closing it ends the
// program.
#pragma once

#include <QPushButton>
#include <functional>

#include "saver/dialogs/dialog_support.h"
#include "saver/settings/list_files.h"
#include "saver/settings/settings.h"

class QLabel;

namespace corvala {

class SceneShows;

class FrmConfiguration : public NoCancelDialog {
  public:
    // `unload` runs when the window closes; the program passes the end of
    // the process. The preview button runs its shows on `shows`.
    FrmConfiguration(HeldSettings& held, UserLists& lists, SaverEnvironment& environment,
                     SceneShows& shows, std::function<void()> unload);

    // Shows the window, centred, with the first button focused.
    void show_window();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void name_controls();
    void lay_out_controls();
    void style_controls();
    void connect_controls();

    void Form_Load();
    void on_products_button_click();
    void on_preview_button_click();
    void on_options_button_click();
    void on_about_button_click();

    HeldSettings& held_;
    UserLists& lists_;
    SaverEnvironment& environment_;
    SceneShows& shows_;
    std::function<void()> unload_;
    QLabel* title_picture_;
    QPushButton* products_button_;
    QPushButton* about_button_;
    QPushButton* options_button_;
    QPushButton* preview_button_;
    QPushButton* exit_button_;
    int shell_result_ = 0;
};

}  // namespace corvala
