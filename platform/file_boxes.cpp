// Folder and file boxes on QDir listings.
#include "platform/file_boxes.h"

#include <QDir>
#include <optional>
#include <vector>

#include "platform/drives.h"

namespace corvala::platform {
namespace {

// Each entry is indented by its depth times this many spaces: an entry at depth 2 gets four
// spaces, and one at depth 3 gets six.
constexpr int indent_step = 2;
// Each folder entry keeps its full path under this item data role. The shown text is indented and
// shortened, so it is never parsed back into a path.
constexpr int path_role = Qt::UserRole;

// cleanPath drops repeated and trailing separators and resolves "." and ".." as text, so
// "/home/a/../b/" becomes "/home/b". ancestors_of climbs folders this way, without touching the
// disk.
std::string clean_folder(const std::string& folder) {
    return QDir::cleanPath(QString::fromStdString(folder)).toStdString();
}

// The listing of a folder, or nothing when it cannot be read.
std::optional<QStringList> listing(const std::string& folder, QDir::Filters filters,
                                   const QStringList& patterns = {}) {
    QDir dir(QString::fromStdString(folder));
    // The folder is checked before anything is listed. An unreadable folder gives nullopt, and the
    // set_path callers then keep their current contents.
    if (!folder_readable(folder)) return std::nullopt;
    dir.setNameFilters(patterns);
    dir.setFilter(filters);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

// The folder and the folders above it up to its drive's mount point.
std::vector<std::string> ancestors_of(const std::string& folder) {
    // The mount point is cleaned the same way as the chain, so the text comparison below can match
    // it exactly.
    const std::string drive = clean_folder(drive_of(folder));
    std::vector<std::string> chain{folder};
    // The climb stops at the drive or at "/", whichever it meets first. For "/home/a/b" on drive
    // "/", the chain is /home/a/b, /home/a, /home, /.
    while (chain.back() != drive && chain.back() != "/") {
        chain.push_back(clean_folder(chain.back() + "/.."));
    }
    // The chain is reversed so the drive comes first, which is the top-to-bottom order the box
    // shows. The example becomes /, /home, /home/a, /home/a/b.
    return {chain.rbegin(), chain.rend()};
}

}  // namespace

FolderListBox::FolderListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click opens the entry's folder. When that folder cannot be read, set_path returns
    // false and the list stays as it was.
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { set_path(entry_path(row(item))); });
    // A single click only reports the row; it does not change the folder.
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit entry_clicked(row(item)); });
}

bool FolderListBox::set_path(const std::string& folder) {
    // The new listing is read before clear(), so an unreadable target leaves both the entries and
    // path_ unchanged.
    const std::string target = clean_folder(folder);
    const std::optional<QStringList> subfolders =
        listing(target, QDir::Dirs | QDir::NoDotAndDotDot);
    if (!subfolders) return false;

    clear();
    const std::vector<std::string> chain = ancestors_of(target);
    int depth = 0;
    for (const std::string& above : chain) {
        // The top entry, the drive, shows its full path; every entry below it shows only its last
        // name.
        const QString name = depth == 0 ? QString::fromStdString(above)
                                        : QDir(QString::fromStdString(above)).dirName();
        auto* item = new QListWidgetItem(QString(depth * indent_step, ' ') + name, this);
        item->setData(path_role, QString::fromStdString(above));
        ++depth;
    }
    // The target folder, the last entry of the chain, becomes the current row.
    setCurrentRow(static_cast<int>(chain.size()) - 1);
    // The prefix avoids a double slash at the root: "/" plus "x" gives "/x", while "/home" gives
    // "/home/x".
    const QString prefix = QString::fromStdString(target == "/" ? "/" : target + "/");
    for (const QString& name : *subfolders) {
        // After the loop, depth equals the chain's length, so subfolders sit one step deeper than
        // the target.
        auto* item = new QListWidgetItem(QString(depth * indent_step, ' ') + name, this);
        item->setData(path_role, prefix + name);
    }

    // path_changed fires only when the cleaned path differs. Setting the same folder again
    // refreshes its entries without a signal.
    const bool changed = target != path_;
    path_ = target;
    if (changed) emit path_changed();
    return true;
}

std::string FolderListBox::entry_path(int row) const {
    const QListWidgetItem* entry = item(row);
    // A row with no item gives the current folder instead of an empty path.
    return entry ? entry->data(path_role).toString().toStdString() : path_;
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void FileListBox::set_pattern(std::string_view pattern) {
    // The pattern is split on ';' and empty parts are dropped, so "*.mid;*.rmi;" gives two
    // patterns.
    patterns_ = QString::fromUtf8(pattern.data(), static_cast<int>(pattern.size()))
                    .split(';', Qt::SkipEmptyParts);
    // The current folder is listed again under the new patterns. Before the first set_path there
    // is nothing to refresh.
    if (!path_.empty()) set_path(path_);
}

bool FileListBox::set_path(const std::string& folder) {
    const std::string target = clean_folder(folder);
    // Only files are listed, filtered by the stored patterns; the listing is sorted by name,
    // ignoring case.
    const std::optional<QStringList> files = listing(target, QDir::Files, patterns_);
    if (!files) return false;
    clear();
    addItems(*files);
    path_ = target;
    return true;
}

std::string FileListBox::file_name(int row) const {
    const QListWidgetItem* entry = item(row);
    // A row with no item gives an empty name.
    return entry ? entry->text().toStdString() : std::string();
}

}  // namespace corvala::platform
