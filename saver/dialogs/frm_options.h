// The options dialog: five sliders and four check boxes over the held
// settings, and the doors to the caption editor, the audio editor and the
// change-password dialog. Every way of closing it saves all settings.
#pragma once

#include "saver/dialogs/dialog_support.h"
#include "saver/settings/list_files.h"
#include "saver/settings/settings.h"

class QCheckBox;
class QScrollBar;

namespace corvala {

class GraphicalButton;

class FrmOptions : public NoCancelDialog {
  public:
    FrmOptions(HeldSettings& held, UserLists& lists, SaverEnvironment& environment, QWidget* owner);

    void done(int result) override;

  private:
    void make_controls();
    void lay_out_controls();
    void connect_controls();

    QScrollBar* add_slider(const char* frame_name, const char* slider_name, const QString& caption,
                           int top, int slider_top, const QString& left_text,
                           const QString& right_text);
    QCheckBox* add_check(const char* name, const QString& caption);
    GraphicalButton* add_button(const char* name, const pictures::IconPaths& icon,
                                const QString& caption);

    void Form_Load();
    void display_settings();
    void update_settings();

    HeldSettings& held_;
    UserLists& lists_;
    SaverEnvironment& environment_;
    QScrollBar* scene_time_slider_;
    QScrollBar* snow_slider_;
    QScrollBar* caption_slider_;
    QScrollBar* audio_slider_;
    QScrollBar* frame_rate_slider_;
    QCheckBox* show_time_check_;
    QCheckBox* captions_check_;
    QCheckBox* audio_check_;
    QCheckBox* wallpaper_check_;
    GraphicalButton* edit_audio_button_;
    GraphicalButton* edit_captions_button_;
    GraphicalButton* password_button_;
    GraphicalButton* ok_button_;
    bool saved_ = false;
};

}  // namespace corvala
