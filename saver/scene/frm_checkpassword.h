// The password prompt over a running show: the right password ends the show;
// Cancel, 20 seconds or a close from outside close the prompt and the show
// goes on. The prompt reports back only through the run state's flags.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "saver/settings/settings.h"
#include "saver/show/show_run_state.h"

namespace corvala {

class FrmCheckPassword : public QWidget {
    Q_OBJECT

  public:
    // Loads the window: centred, topmost unless in the configuration
    // preview, the cursor shown, the 20-second limit running. Not yet shown.
    FrmCheckPassword(const HeldSettings& held, ShowRunState& run);

    QLineEdit& text_box() { return password_box_; }
    QPushButton& ok_button() { return ok_button_; }
    QPushButton& cancel_button() { return cancel_button_; }
    QTimer& time_limit() { return prompt_timer_; }
    bool is_unloaded() const { return unloaded_; }

    // Runs the common clean-up once, hides the window and deletes it as soon
    // as no handler of it is still waiting.
    void unload();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void on_ok_button_click();
    void on_cancel_button_click();
    void on_prompt_timer_timeout();
    void Form_Unload();

    const HeldSettings& held_;
    ShowRunState& run_;
    QLabel prompt_label_;
    QLineEdit password_box_;
    QPushButton ok_button_;
    QPushButton cancel_button_;
    QTimer prompt_timer_;
    bool unloaded_ = false;
    bool in_message_box_ = false;
};

}  // namespace corvala
