// Folder and file boxes on QDir listings.
#include "platform/desktop/file_boxes.h"

#include <QDir>
#include <QKeyEvent>
#include <QStyle>
#include <optional>
#include <vector>

#include "platform/core/drives.h"

namespace corvala::platform {
namespace {

// Each level below the drive adds this many spaces before the name, so an entry at depth 3 starts
// with 6 spaces.
constexpr int indent_step = 2;
// Each entry keeps its full path under this role, apart from the indented text it shows.
constexpr int path_role = Qt::UserRole;

// Absolute, so the walk up to the drive always ends; an empty folder is the
// current one.
std::string clean_folder(const std::string& folder) {
    return QDir::cleanPath(QDir(QString::fromStdString(folder)).absolutePath()).toStdString();
}

// The listing of a folder, or nothing when it cannot be read.
std::optional<QStringList> listing(const std::string& folder, QDir::Filters filters,
                                   const QStringList& patterns = {}) {
    QDir dir(QString::fromStdString(folder));
    // An unreadable folder gives nullopt rather than an empty list, so callers can tell it from an
    // empty folder.
    if (!folder_readable(folder)) return std::nullopt;
    dir.setNameFilters(patterns);
    dir.setFilter(filters);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

// The folder and the folders above it up to its drive's mount point.
std::vector<std::string> ancestors_of(const std::string& folder) {
    // The drive is cleaned like the chain's entries, so the string comparison below can match it.
    const std::string drive = clean_folder(drive_of(folder));
    std::vector<std::string> chain{folder};
    // The walk stops at the drive or at the root, so it ends even when the drive is not above the
    // folder. For example, "/home/a/b" on drive "/home" becomes /home, /home/a, /home/a/b once
    // reversed.
    while (chain.back() != drive && chain.back() != "/") {
        chain.push_back(clean_folder(chain.back() + "/.."));
    }
    return {chain.rbegin(), chain.rend()};
}

// One folder entry, indented to its depth below the drive.
void add_folder_entry(QListWidget& box, int depth, const QString& name, const QString& path,
                      QStyle::StandardPixmap icon) {
    auto* item = new QListWidgetItem(box.style()->standardIcon(icon),
                                     QString(depth * indent_step, ' ') + name, &box);
    item->setData(path_role, path);
}

}  // namespace

FolderListBox::FolderListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { set_path(entry_path(row(item))); });
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit entry_clicked(row(item)); });
}

bool FolderListBox::set_path(const std::string& folder) {
    const std::string target = clean_folder(folder);
    const std::optional<QStringList> subfolders =
        listing(target, QDir::Dirs | QDir::NoDotAndDotDot);
    // Listing first means an unreadable folder leaves the entries, the path and the mark as they
    // were.
    if (!subfolders) return false;

    clear();
    const std::vector<std::string> chain = ancestors_of(target);
    int depth = 0;
    for (const std::string& above : chain) {
        const QString path = QString::fromStdString(above);
        add_folder_entry(*this, depth, depth == 0 ? path : QDir(path).dirName(), path,
                         QStyle::SP_DirOpenIcon);
        ++depth;
    }
    // The mark goes on the last ancestor, which is the target folder itself.
    setCurrentRow(static_cast<int>(chain.size()) - 1);
    // The root already ends in a slash, so its subfolders read "/usr", not "//usr".
    const QString prefix = QString::fromStdString(target == "/" ? "/" : target + "/");
    for (const QString& name : *subfolders)
        add_folder_entry(*this, depth, name, prefix + name, QStyle::SP_DirClosedIcon);

    const bool changed = target != path_;
    // path_ is set before the signal, so a listener reading path() sees the new folder.
    path_ = target;
    if (changed) emit path_changed();
    return true;
}

void FolderListBox::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        // The key is accepted so the base class does not handle Enter as well.
        if (!set_path(entry_path(currentRow()))) emit open_failed(currentRow());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

std::string FolderListBox::entry_path(int row) const {
    const QListWidgetItem* entry = item(row);
    // A row with no item, such as -1, gives the current folder, so opening it re-lists that
    // folder.
    return entry ? entry->data(path_role).toString().toStdString() : path_;
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void FileListBox::set_pattern(std::string_view pattern) {
    patterns_ = QString::fromUtf8(pattern.data(), static_cast<int>(pattern.size()))
                    .split(';', Qt::SkipEmptyParts);
    if (!path_.empty()) set_path(path_);
}

bool FileListBox::set_path(const std::string& folder) {
    const std::string target = clean_folder(folder);
    const std::optional<QStringList> files = listing(target, QDir::Files, patterns_);
    // Clearing and setting path_ before the check is what leaves a failed folder current and
    // empty.
    clear();
    path_ = target;
    if (!files) return false;
    addItems(*files);
    return true;
}

std::string FileListBox::file_name(int row) const {
    const QListWidgetItem* entry = item(row);
    // The shown text is the bare file name; it is empty when the row has no item.
    return entry ? entry->text().toStdString() : std::string();
}

}  // namespace corvala::platform
