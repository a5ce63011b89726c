// The audio file list editor: browse drives and folders for MIDI and WAV
// files, preview them, and build the audio list in a list box that is
// written back only by "Save And Exit".
#pragma once

#include <string>

#include "platform/desktop/file_boxes.h"
#include "platform/desktop/mci_device.h"
#include "saver/dialogs/dialog_support.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace corvala {

// Shows the editor modally over its owner.
void show_audio_editor(QWidget* owner);

class FrmAudio : public NoCancelDialog {
  public:
    explicit FrmAudio(QWidget* owner);

    void done(int result) override;

  private:
    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void Dir1_Click(int row);
    void add_files(bool selected_only);
    void Command5_Click();
    void Command3_Click();
    void do_audio();
    void List2_DblClick();
    void play_audio(const std::string& path);
    void Form_Unload();

    // Drive1 shows the drive, without running Drive1_Change.
    void show_drive(const std::string& drive);
    // Dir1 on the folder, or else on the nearest folder above it that opens.
    void open_folder_or_above(const std::string& folder);
    std::string file_path(const std::string& name) const;

    QComboBox* Drive1;
    platform::FolderListBox* Dir1;
    platform::FileListBox* File1;
    QLabel* Label1;
    QPushButton* Command5;
    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* Label2;
    QListWidget* List2;
    QPushButton* Command6;
    QPushButton* Command3;
    platform::MciDevice MMControl1;
    std::string shown_drive_;
    bool unloaded_ = false;
};

}  // namespace corvala
