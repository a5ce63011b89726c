// The audio editor's table and handlers. The file box's folder, not the
// folder box's, is what additions use and what the next opening starts in;
// a folder that can no longer be opened falls back to the nearest folder
// above it, so the window always opens.
#include "saver/dialogs/frm_audio.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <filesystem>

#include "platform/core/clock.h"
#include "platform/core/drives.h"
#include "platform/desktop/message_box.h"
#include "saver/scene/audio_rotation.h"
#include "saver/settings/list_files.h"
#include "saver/settings/shared_state.h"
#include "saver/startup/write_failure.h"

namespace corvala {
namespace {

constexpr std::string_view audio_pattern = "*.mid;*.rmi;*.wav";

QFont arial(bool bold) {
    QFont font("Arial");
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

void set_colours(QWidget& box, const QColor& background) {
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Button, background);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    box.setPalette(palette);
}

}  // namespace

void show_audio_editor(QWidget* owner) {
    FrmAudio editor(owner);
    editor.exec();
}

FrmAudio::FrmAudio(QWidget* owner)
    : NoCancelDialog(owner, dialog_window_flags),
      Drive1(new QComboBox(this)),
      Dir1(new platform::FolderListBox(this)),
      File1(new platform::FileListBox(this)),
      Label1(new QLabel(tr("Double Click On A File To Preview It"), this)),
      Command5(new QPushButton(tr("&Remove Selected File(s)"), this)),
      Command1(new QPushButton(tr("Add &Selected File(s)"), this)),
      Command2(new QPushButton(tr("Add &All File(s)"), this)),
      Label2(new QLabel(tr("List of audio files to play during the screen saver:"), this)),
      List2(new QListWidget(this)),
      Command6(new QPushButton(tr("&Cancel"), this)),
      Command3(new QPushButton(tr("Save And &Exit"), this)) {
    setObjectName("frm_audio");
    setFont(dialog_font());
    Drive1->setObjectName("Drive1");
    Dir1->setObjectName("Dir1");
    File1->setObjectName("File1");
    Label1->setObjectName("Label1");
    Command5->setObjectName("Command5");
    Command1->setObjectName("Command1");
    Command2->setObjectName("Command2");
    Label2->setObjectName("Label2");
    List2->setObjectName("List2");
    Command6->setObjectName("Command6");
    Command3->setObjectName("Command3");

    setWindowTitle(tr("Edit Screen Saver Audio Files ( .wav .mid )"));
    setWindowIcon(icon_from(pictures::audio_icon));
    const platform::TwipsScale scale = form_scale();
    platform::set_client_size(*this, 6705, 3930, scale);
    platform::place_controls(
        {
            {Drive1, {60, 60, 2775, 315}},
            {Dir1, {60, 420, 2775, 1200}},
            {Label1, {2940, 60, 3705, 225}},
            {File1, {2940, 315, 3705, 1305}},
            {Command5,
             {60, 1695, 2175, 360},
             " Removes the selected audio files from the playback list "},
            {Command1,
             {2295, 1695, 2175, 360},
             " Add the audio files that are currently selected "},
            {Command2, {4530, 1695, 2115, 360}, " Add all audio files from this directory "},
            {Label2, {60, 2130, 4875, 225}},
            {List2,
             {60, 2355, 4875, 1515},
             "This is a list of music files to play during the screen saver "},
            {Command6, {5040, 2355, 1605, 400}, " Exit without saving changes "},
            {Command3, {5040, 2835, 1605, 400}, " Save any changes and exit "},
        },
        scale);
    platform::set_tab_order(
        {Drive1, Dir1, File1, Command5, Command1, Command2, List2, Command6, Command3});
    without_default({Command5, Command1, Command2, Command6, Command3});

    Drive1->setFont(arial(true));
    Dir1->setFont(arial(false));
    File1->setFont(arial(false));
    set_colours(*Drive1, palette().color(QPalette::Button));
    set_colours(*Dir1, palette().color(QPalette::Button));
    set_colours(*File1, Qt::white);
    Label1->setAlignment(Qt::AlignCenter);
    List2->setSelectionMode(QAbstractItemView::ExtendedSelection);

    for (const std::string& drive : platform::mounted_drives()) {
        Drive1->addItem(QString::fromStdString(drive));
    }
    show_drive(platform::drive_of(std::filesystem::current_path().string()));

    connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });
    connect(Dir1, &platform::FolderListBox::path_changed, this, [this] { Dir1_Change(); });
    connect(Dir1, &platform::FolderListBox::entry_clicked, this,
            [this](int row) { Dir1_Click(row); });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { do_audio(); });
    connect(List2, &QListWidget::itemDoubleClicked, this, [this] { List2_DblClick(); });
    connect(Command1, &QPushButton::clicked, this, [this] { add_files(true); });
    connect(Command2, &QPushButton::clicked, this, [this] { add_files(false); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { reject(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    Form_Load();
}

void FrmAudio::Form_Load() {
    const std::string& browse_path = shared().audio_browse_path;
    File1->set_pattern(audio_pattern);
    const std::string drive = platform::drive_of(browse_path);
    if (drive != shown_drive_) {
        show_drive(drive);
        Drive1_Change();
    }
    open_folder_or_above(browse_path);
    load_audio_list();
    for (const std::string& path : shared().audio_list)
        List2->addItem(QString::fromStdString(path));
    platform::pump_events();
}

void FrmAudio::Drive1_Change() {
    const std::string chosen = Drive1->currentText().toStdString();
    if (Dir1->set_path(chosen)) {
        shown_drive_ = chosen;
        return;
    }
    const std::string& browse_path = shared().audio_browse_path;
    const std::string home_drive = platform::drive_of(browse_path);
    if (home_drive != chosen) {
        const int index = Drive1->findText(QString::fromStdString(home_drive));
        if (index >= 0) Drive1->setCurrentIndex(index);
    }
    open_folder_or_above(browse_path);
}

void FrmAudio::Dir1_Change() { File1->set_path(Dir1->path()); }

void FrmAudio::Dir1_Click(int row) {
    const std::string folder = Dir1->entry_path(row);
    // A double click clicks twice; one message is enough.
    const bool already_shown = File1->path() == folder;
    if (File1->set_path(folder) || already_shown) return;
    platform::message_box(
        this, {"Screen Saver Audio Files",
               "The folder \"" + folder + "\" cannot be read, so none of its files can be listed.",
               platform::MessageIcon::Warning, platform::MessageButtons::Ok});
}

void FrmAudio::add_files(bool selected_only) {
    if (File1->count() == 0) return;
    for (int i = 0; i < File1->count(); ++i) {
        if (List2->count() >= audio_limit) {
            platform::message_box(
                this, {"Screen Saver Audio Files", "Maximum of 500 Audio Files Reached!",
                       platform::MessageIcon::None, platform::MessageButtons::Ok});
            break;
        }
        if (selected_only && !File1->item(i)->isSelected()) continue;
        List2->addItem(QString::fromStdString(file_path(File1->file_name(i))));
    }
    platform::pump_events();
}

void FrmAudio::Command5_Click() {
    if (List2->count() == 0) return;
    for (int i = List2->count() - 1; i >= 0; --i) {
        if (List2->item(i)->isSelected()) delete List2->takeItem(i);
    }
    List2->setCurrentItem(nullptr);
}

void FrmAudio::Command3_Click() {
    std::vector<std::string>& list = shared().audio_list;
    const std::vector<std::string> loaded = list;
    list.clear();
    for (int k = 0; k < List2->count(); ++k) list.push_back(List2->item(k)->text().toStdString());
    if (const auto result = save_audio_list(); !result.ok()) {
        // The editor stays open with the edits, so the user can retry or cancel.
        list = loaded;
        show_write_failure(this, result);
        return;
    }
    accept();
}

void FrmAudio::do_audio() {
    const int row = File1->currentRow();
    const std::string path = file_path(row >= 0 ? File1->file_name(row) : std::string());
    if (path.size() > 3) play_audio(path);
}

void FrmAudio::List2_DblClick() {
    if (const QListWidgetItem* entry = List2->currentItem())
        play_audio(entry->text().toStdString());
}

void FrmAudio::play_audio(const std::string& path) {
    platform::open_file(MMControl1, audio_device_type_for(path), path);
    MMControl1.set_command("Play");
}

void FrmAudio::done(int result) {
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
    NoCancelDialog::done(result);
}

void FrmAudio::Form_Unload() {
    MMControl1.set_command("Close");
    platform::pump_events();
    if (!File1->path().empty())
        shared().audio_browse_path = platform::with_trailing_slash(File1->path());
}

void FrmAudio::show_drive(const std::string& drive) {
    const QSignalBlocker quiet(Drive1);
    int index = Drive1->findText(QString::fromStdString(drive));
    if (index < 0) {
        Drive1->addItem(QString::fromStdString(drive));
        index = Drive1->count() - 1;
    }
    Drive1->setCurrentIndex(index);
    shown_drive_ = drive;
}

void FrmAudio::open_folder_or_above(const std::string& folder) {
    std::filesystem::path candidate = std::filesystem::path(folder).lexically_normal();
    while (!Dir1->set_path(candidate.string())) {
        if (!candidate.has_relative_path()) return;
        candidate = candidate.parent_path();
    }
    show_drive(platform::drive_of(Dir1->path()));
}

std::string FrmAudio::file_path(const std::string& name) const {
    return platform::with_trailing_slash(File1->path()) + name;
}

}  // namespace corvala
