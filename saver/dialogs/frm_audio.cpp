// The audio editor's table and handlers. The file box's folder, not the
// folder box's, is what additions use and what the next opening starts in;
// a folder that can no longer be opened falls back to the nearest folder
// above it, so the window always opens. The list holds every entry of the
// file: one whose file is missing today (an unplugged stick, a share not
// mounted) is marked and kept, each entry's path held beside its text.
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

namespace corvala {
namespace {

// A semicolon-separated pattern, handed to the file box in Form_Load.
constexpr std::string_view audio_pattern = "*.mid;*.rmi;*.wav";
// Before the path, so a long path cut off at the box's edge still shows it.
constexpr std::string_view missing_mark = "(missing) ";
// The item's real path is stored under this role, because the shown text may begin with the
// missing mark.
constexpr int path_role = Qt::UserRole;

// Reads the stored path, never the shown text, so a marked entry still gives its plain path.
std::string path_of(const QListWidgetItem& entry) {
    return entry.data(path_role).toString().toStdString();
}

QFont arial(bool bold) {
    QFont font("Arial");
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

// Sets both Base and Button, so list boxes and the combo box take the same background; text is
// forced to black.
void set_colours(QWidget& box, const QColor& background) {
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Button, background);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    box.setPalette(palette);
}

}  // namespace

void show_audio_editor(UserLists& lists, SaverEnvironment& environment, QWidget* owner) {
    // Modal and on the stack: exec returns after done() has run Form_Unload, and the editor is
    // destroyed on return.
    FrmAudio editor(lists, environment, owner);
    editor.exec();
}

// The two references are kept, so `lists` and `environment` must outlive the editor.
FrmAudio::FrmAudio(UserLists& lists, SaverEnvironment& environment, QWidget* owner)
    : NoCancelDialog(owner, dialog_window_flags),
      lists_(lists),
      environment_(environment),
      drive_box_(new QComboBox(this)),
      folder_box_(new platform::FolderListBox(this)),
      file_box_(new platform::FileListBox(this)),
      preview_hint_(new QLabel(tr("Double Click On A File To Preview It"), this)),
      remove_button_(new QPushButton(tr("&Remove Selected File(s)"), this)),
      add_selected_button_(new QPushButton(tr("Add &Selected File(s)"), this)),
      add_all_button_(new QPushButton(tr("Add &All File(s)"), this)),
      list_label_(new QLabel(tr("List of audio files to play during the screen saver:"), this)),
      audio_list_(new QListWidget(this)),
      cancel_button_(new QPushButton(tr("&Cancel"), this)),
      save_button_(new QPushButton(tr("Save And &Exit"), this)) {
    name_controls();
    lay_out_controls();
    style_controls();
    // The drive box is filled before the handlers are connected, so adding drives calls no drive
    // handler.
    list_drives();
    connect_controls();
    // Form_Load runs after the connections, so its folder changes reach the file box through
    // path_changed.
    Form_Load();
}

void FrmAudio::name_controls() {
    setObjectName("frm_audio");
    setFont(dialog_font());
    drive_box_->setObjectName("Drive1");
    folder_box_->setObjectName("Dir1");
    file_box_->setObjectName("File1");
    preview_hint_->setObjectName("Label1");
    remove_button_->setObjectName("Command5");
    add_selected_button_->setObjectName("Command1");
    add_all_button_->setObjectName("Command2");
    list_label_->setObjectName("Label2");
    audio_list_->setObjectName("List2");
    cancel_button_->setObjectName("Command6");
    save_button_->setObjectName("Command3");
}

void FrmAudio::lay_out_controls() {
    setWindowTitle(tr("Edit Screen Saver Audio Files ( .wav .mid )"));
    setWindowIcon(icon_from(pictures::audio_icon));
    const platform::TwipsScale scale = form_scale(environment_);
    platform::set_client_size(*this, 6705, 3930, scale);
    platform::place_controls(
        {
            {drive_box_, {60, 60, 2775, 315}},
            {folder_box_, {60, 420, 2775, 1200}},
            {preview_hint_, {2940, 60, 3705, 225}},
            {file_box_, {2940, 315, 3705, 1305}},
            {remove_button_,
             {60, 1695, 2175, 360},
             " Removes the selected audio files from the playback list "},
            {add_selected_button_,
             {2295, 1695, 2175, 360},
             " Add the audio files that are currently selected "},
            {add_all_button_, {4530, 1695, 2115, 360}, " Add all audio files from this directory "},
            {list_label_, {60, 2130, 4875, 225}},
            {audio_list_,
             {60, 2355, 4875, 1515},
             "This is a list of music files to play during the screen saver "},
            {cancel_button_, {5040, 2355, 1605, 400}, " Exit without saving changes "},
            {save_button_, {5040, 2835, 1605, 400}, " Save any changes and exit "},
        },
        scale);
    platform::set_tab_order({drive_box_, folder_box_, file_box_, remove_button_,
                             add_selected_button_, add_all_button_, audio_list_, cancel_button_,
                             save_button_});
    // With no default button, Enter presses only the focused button, the way NoCancelDialog
    // handles it.
    without_default(
        {remove_button_, add_selected_button_, add_all_button_, cancel_button_, save_button_});
}

void FrmAudio::style_controls() {
    drive_box_->setFont(arial(true));
    folder_box_->setFont(arial(false));
    file_box_->setFont(arial(false));
    set_colours(*drive_box_, palette().color(QPalette::Button));
    set_colours(*folder_box_, palette().color(QPalette::Button));
    set_colours(*file_box_, Qt::white);
    preview_hint_->setAlignment(Qt::AlignCenter);
    // Extended selection lets one Remove take several entries.
    audio_list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void FrmAudio::list_drives() {
    for (const std::string& drive : platform::mounted_drives()) {
        drive_box_->addItem(QString::fromStdString(drive));
    }
    // Starts on the drive of the process's working directory; show_drive appends it if it is not
    // listed.
    show_drive(platform::drive_of(std::filesystem::current_path().string()));
}

void FrmAudio::connect_controls() {
    // Only user changes arrive here, because show_drive blocks this signal while it switches
    // drives.
    connect(drive_box_, &QComboBox::currentIndexChanged, this, [this] { on_drive_box_change(); });
    connect(folder_box_, &platform::FolderListBox::path_changed, this,
            [this] { on_folder_box_change(); });
    connect(folder_box_, &platform::FolderListBox::entry_clicked, this,
            [this](int row) { on_folder_box_click(row); });
    connect(folder_box_, &platform::FolderListBox::open_failed, this,
            [this](int row) { say_folder_unreadable(folder_box_->entry_path(row)); });
    connect(file_box_, &QListWidget::itemDoubleClicked, this, [this] { do_audio(); });
    connect(audio_list_, &QListWidget::itemDoubleClicked, this,
            [this] { on_audio_list_double_click(); });
    connect(add_selected_button_, &QPushButton::clicked, this, [this] { add_files(true); });
    connect(add_all_button_, &QPushButton::clicked, this, [this] { add_files(false); });
    connect(remove_button_, &QPushButton::clicked, this, [this] { on_remove_button_click(); });
    connect(cancel_button_, &QPushButton::clicked, this, [this] { reject(); });
    connect(save_button_, &QPushButton::clicked, this, [this] { on_save_button_click(); });
}

// show_drive is silent, so when the saved drive differs from the shown one, the drive handler is
// called by hand to follow it.
void FrmAudio::Form_Load() {
    const std::string& browse_path = environment_.audio_browse_path;
    file_box_->set_pattern(audio_pattern);
    const std::string drive = platform::drive_of(browse_path);
    if (drive != shown_drive_) {
        show_drive(drive);
        on_drive_box_change();
    }
    // Opens the saved folder or, failing that, the nearest folder above it that opens.
    open_folder_or_above(browse_path);
    // Existence is checked per entry here, so files missing now are listed with the mark and still
    // kept.
    for (const std::string& path : load_audio_list(lists_, environment_)) add_entry(path);
    platform::pump_events();
}

void FrmAudio::on_drive_box_change() {
    const std::string chosen = drive_box_->currentText().toStdString();
    // On success only the drive is recorded; the folder box's path_changed brings the file box
    // along.
    if (folder_box_->set_path(chosen)) {
        shown_drive_ = chosen;
        return;
    }
    // A drive that cannot be opened sends the box back to the saved folder's drive. That
    // setCurrentIndex is not blocked, so it runs this handler once more with that drive. There the
    // drives match, so it cannot go further.
    const std::string& browse_path = environment_.audio_browse_path;
    const std::string home_drive = platform::drive_of(browse_path);
    if (home_drive != chosen) {
        const int index = drive_box_->findText(QString::fromStdString(home_drive));
        if (index >= 0) drive_box_->setCurrentIndex(index);
    }
    open_folder_or_above(browse_path);
}

// The file box follows every new folder-box path.
void FrmAudio::on_folder_box_change() { file_box_->set_path(folder_box_->path()); }

void FrmAudio::on_folder_box_click(int row) {
    const std::string folder = folder_box_->entry_path(row);
    // A click lists the clicked entry's files in the file box. A folder that cannot be read leaves
    // the file box as it was and shows the warning.
    if (!file_box_->set_path(folder)) say_folder_unreadable(folder);
}

void FrmAudio::say_folder_unreadable(const std::string& folder) {
    platform::message_box(
        this, {"Screen Saver Audio Files",
               "The folder \"" + folder + "\" cannot be read, so none of its files can be listed.",
               platform::MessageIcon::Warning, platform::MessageButtons::Ok});
}

void FrmAudio::add_files(bool selected_only) {
    // The limit is tested before the selection, so a full list shows the message even when nothing
    // is selected. Entries already in the list are not looked for, so adding a file twice lists it
    // twice.
    if (file_box_->count() == 0) return;
    for (int i = 0; i < file_box_->count(); ++i) {
        if (audio_list_->count() >= audio_limit) {
            platform::message_box(
                this, {"Screen Saver Audio Files", "Maximum of 500 Audio Files Reached!",
                       platform::MessageIcon::None, platform::MessageButtons::Ok});
            break;
        }
        if (selected_only && !file_box_->item(i)->isSelected()) continue;
        // The path joins the file box's folder, not the folder box's, with the file's name.
        add_entry(file_path(file_box_->file_name(i)));
    }
    platform::pump_events();
}

void FrmAudio::on_remove_button_click() {
    if (audio_list_->count() == 0) return;
    // Goes from the last row up, so removing a row does not shift rows still to be visited.
    // takeItem hands the item over, hence the delete.
    for (int i = audio_list_->count() - 1; i >= 0; --i) {
        if (audio_list_->item(i)->isSelected()) delete audio_list_->takeItem(i);
    }
    // Clears the current item, which may have been one just removed.
    audio_list_->setCurrentItem(nullptr);
}

void FrmAudio::on_save_button_click() {
    // Saves by path_role, so marked entries are written with their plain paths.
    save_list_and_exit(*this, *audio_list_, path_role, [this](const auto& entries) {
        return save_audio_list(lists_, environment_, entries);
    });
}

void FrmAudio::do_audio() {
    const int row = file_box_->currentRow();
    // With no current row, the path is just the folder. Only a path longer than three characters
    // is played, so a bare three-character drive root is skipped.
    const std::string path = file_path(row >= 0 ? file_box_->file_name(row) : std::string());
    if (path.size() > 3) play_audio(path);
}

void FrmAudio::on_audio_list_double_click() {
    if (const QListWidgetItem* entry = audio_list_->currentItem()) play_audio(path_of(*entry));
}

void FrmAudio::play_audio(const std::string& path) {
    // Each preview reopens the one device, with the device type chosen from the path, before
    // playing.
    platform::open_file(audio_device_, audio_device_type_for(path), path);
    audio_device_.set_command("Play");
}

// Accept, reject and the close box all end here. The flag lets Form_Unload run only once, even if
// done is called again.
void FrmAudio::done(int result) {
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
    NoCancelDialog::done(result);
}

void FrmAudio::Form_Unload() {
    // Closing the device stops any preview still playing.
    audio_device_.set_command("Close");
    platform::pump_events();
    // The file box's folder, with a trailing slash, becomes where the next opening starts, also on
    // Cancel.
    if (!file_box_->path().empty())
        environment_.audio_browse_path = platform::with_trailing_slash(file_box_->path());
}

void FrmAudio::add_entry(const std::string& path) {
    // Existence is tested only when the entry is added. The mark goes in front of the path in the
    // shown text; the item's data keeps the plain path.
    const std::string text = file_exists(path) ? path : std::string(missing_mark) + path;
    auto* entry = new QListWidgetItem(QString::fromStdString(text), audio_list_);
    entry->setData(path_role, QString::fromStdString(path));
}

void FrmAudio::show_drive(const std::string& drive) {
    // Blocks currentIndexChanged, so switching here never calls on_drive_box_change.
    const QSignalBlocker quiet(drive_box_);
    int index = drive_box_->findText(QString::fromStdString(drive));
    if (index < 0) {
        drive_box_->addItem(QString::fromStdString(drive));
        index = drive_box_->count() - 1;
    }
    drive_box_->setCurrentIndex(index);
    shown_drive_ = drive;
}

void FrmAudio::open_folder_or_above(const std::string& folder) {
    // Each failure drops the last component: a missing "D:\Music\Old" tries "D:\Music", then
    // "D:\". At the root it gives up, and the boxes stay as they were.
    std::filesystem::path candidate = std::filesystem::path(folder).lexically_normal();
    while (!folder_box_->set_path(candidate.string())) {
        if (!candidate.has_relative_path()) return;
        candidate = candidate.parent_path();
    }
    // Keeps the drive box on the drive of the folder that opened, without calling the drive
    // handler.
    show_drive(platform::drive_of(folder_box_->path()));
}

std::string FrmAudio::file_path(const std::string& name) const {
    // Every path added or previewed is built from the file box's folder.
    return platform::with_trailing_slash(file_box_->path()) + name;
}

}  // namespace corvala
