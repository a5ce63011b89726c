// The folder and file list boxes of the audio editor. Folders are held
// without a trailing "/", except the root "/". Hidden entries (names that
// begin with a dot) are not shown, as the boxes never showed hidden files.
#pragma once

#include <QListWidget>
#include <QStringList>
#include <string>
#include <string_view>

namespace corvala::platform {

// The current folder's ancestors from its drive's mount point down, shown
// as open folders, then its subfolders. A double click or Enter opens an
// entry as the current folder; a single click only reports it. Enter on an
// entry that cannot be opened reports that; a double click needs no report
// of its own, as its first click has reported the entry already.
class FolderListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit FolderListBox(QWidget* parent = nullptr);

    // False, and nothing changed, when the folder cannot be listed.
    // path_changed follows when the folder differs from the current one.
    bool set_path(const std::string& folder);
    const std::string& path() const { return path_; }
    std::string entry_path(int row) const;

  signals:
    void path_changed();
    void entry_clicked(int row);
    void open_failed(int row);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::string path_;
};

// The files of one folder that match a pattern such as "*.mid;*.wav",
// compared without regard to case, sorted by name.
class FileListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit FileListBox(QWidget* parent = nullptr);

    void set_pattern(std::string_view pattern);
    // False when the folder cannot be listed: the box is then on that folder
    // and shows no file, none of another folder.
    bool set_path(const std::string& folder);
    const std::string& path() const { return path_; }
    std::string file_name(int row) const;

  private:
    QStringList patterns_;
    std::string path_;
};

}  // namespace corvala::platform
