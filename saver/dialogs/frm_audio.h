// The audio file list editor: browse drives and folders for MIDI and WAV
// files, preview them, and build the audio list in a list box that is
// written back only by "Save And Exit".
#pragma once

#include <string>

#include "platform/desktop/file_boxes.h"
#include "platform/desktop/mci_device.h"
#include "saver/dialogs/dialog_support.h"
#include "saver/settings/list_files.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace corvala {

// Shows the editor modally over its owner.
void show_audio_editor(UserLists& lists, SaverEnvironment& environment, QWidget* owner);

class FrmAudio : public NoCancelDialog {
  public:
    FrmAudio(UserLists& lists, SaverEnvironment& environment, QWidget* owner);

    void done(int result) override;

  private:
    void name_controls();
    void lay_out_controls();
    void style_controls();
    // Fills drive_box_ with the mounted drives and shows the current folder's.
    void list_drives();
    void connect_controls();

    void Form_Load();
    void on_drive_box_change();
    void on_folder_box_change();
    void on_folder_box_click(int row);
    void say_folder_unreadable(const std::string& folder);
    void add_files(bool selected_only);
    void on_remove_button_click();
    void on_save_button_click();
    void do_audio();
    void on_audio_list_double_click();
    void play_audio(const std::string& path);
    void Form_Unload();

    // Appends the path to the list, marked when its file is missing.
    void add_entry(const std::string& path);
    // drive_box_ shows the drive, without running on_drive_box_change.
    void show_drive(const std::string& drive);
    // folder_box_ on the folder, or else on the nearest folder above it that opens.
    void open_folder_or_above(const std::string& folder);
    std::string file_path(const std::string& name) const;

    UserLists& lists_;
    SaverEnvironment& environment_;
    QComboBox* drive_box_;
    platform::FolderListBox* folder_box_;
    platform::FileListBox* file_box_;
    QLabel* preview_hint_;
    QPushButton* remove_button_;
    QPushButton* add_selected_button_;
    QPushButton* add_all_button_;
    QLabel* list_label_;
    QListWidget* audio_list_;
    QPushButton* cancel_button_;
    QPushButton* save_button_;
    platform::MciDevice audio_device_;
    std::string shown_drive_;
    bool unloaded_ = false;
};

}  // namespace corvala
