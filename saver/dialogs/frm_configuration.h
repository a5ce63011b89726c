// The configuration window: the title picture with five buttons over it,
// from which the catalogue, the about box, the options and the preview are
// reached. Its title marks a running configuration; closing it ends the
// program.
#pragma once

#include <QPushButton>
#include <functional>

#include "saver/dialogs/dialog_support.h"

class QLabel;

namespace corvala {

class SceneShows;

class FrmConfiguration : public NoCancelDialog {
  public:
    // `unload` runs when the window closes; the program passes the end of
    // the process. The preview button runs its shows on `shows`.
    FrmConfiguration(SharedState& state, SceneShows& shows, std::function<void()> unload);

    // Shows the window, centred, with the first button focused.
    void show_window();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_Load();
    void Command3_Click();
    void Command6_Click();
    void Command7_Click();
    void Command2_Click();

    SharedState& state_;
    SceneShows& shows_;
    std::function<void()> unload_;
    QLabel* Image1;
    QPushButton* Command3;
    QPushButton* Command2;
    QPushButton* Command7;
    QPushButton* Command6;
    QPushButton* Command4;
    int shell_result = 0;
};

}  // namespace corvala
