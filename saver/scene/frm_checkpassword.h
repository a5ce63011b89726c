// The password prompt over a running show: the right password ends the show;
// Cancel, 20 seconds or a close from outside close the prompt and the show
// goes on. The prompt reports back only through the state's flags.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "saver/startup/shared_state.h"

namespace corvala {

class frm_checkpassword : public QWidget {
    Q_OBJECT

  public:
    // Loads the window: centred, topmost unless in the configuration
    // preview, the cursor shown, the 20-second limit running. Not yet shown.
    explicit frm_checkpassword(SharedState& state);

    QLineEdit& text_box() { return Text1; }
    QPushButton& ok_button() { return Command1; }
    QPushButton& cancel_button() { return Command2; }
    QTimer& time_limit() { return Timer1; }
    bool is_unloaded() const { return unloaded_; }

    // Runs the common clean-up once, hides the window and deletes it as soon
    // as no handler of it is still waiting.
    void unload();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void form_load();
    void command1_click();
    void command2_click();
    void timer1_timer();
    void form_unload();

    SharedState& state_;
    QLabel Label1;
    QLineEdit Text1;
    QPushButton Command1;
    QPushButton Command2;
    QTimer Timer1;
    bool unloaded_ = false;
    bool in_message_box_ = false;
};

}  // namespace corvala
