// The options dialog: five sliders and four check boxes over the shared
// settings, and the doors to the caption editor, the audio editor and the
// change-password dialog. Every way of closing it saves all settings.
#pragma once

#include "saver/dialogs/dialog_support.h"

class QCheckBox;
class QScrollBar;

namespace corvala {

class GraphicalButton;

class FrmOptions : public NoCancelDialog {
  public:
    FrmOptions(SharedState& state, QWidget* owner);

    void done(int result) override;

  private:
    QScrollBar* add_slider(const char* frame_name, const char* slider_name, const QString& caption,
                           int top, int slider_top, int maximum, const QString& left_text,
                           const QString& right_text);
    QCheckBox* add_check(const char* name, const QString& caption);
    GraphicalButton* add_button(const char* name, const pictures::IconPaths& icon,
                                const QString& caption);

    void Form_Load();
    void display_settings();
    void update_settings();

    SharedState& state_;
    QScrollBar* HScroll1;
    QScrollBar* HScroll4;
    QScrollBar* HScroll3;
    QScrollBar* HScroll2;
    QScrollBar* HScroll5;
    QCheckBox* Check2;
    QCheckBox* Check3;
    QCheckBox* Check1;
    QCheckBox* Check4;
    GraphicalButton* Command8;
    GraphicalButton* Command7;
    GraphicalButton* Command2;
    GraphicalButton* Command1;
    bool saved_ = false;
};

}  // namespace corvala
