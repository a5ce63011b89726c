// What every settings window shares: the twips factors its tables are laid
// out with, the icons it carries, a dialog that Escape does not close, for
// the windows that have no cancel button, and the list editors' Save And Exit.
#pragma once

#include <QDialog>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "pictures/picture_names.h"
#include "platform/core/file_io.h"
#include "platform/desktop/form_layout.h"
#include "saver/settings/saver_environment.h"

class QFont;
class QIcon;
class QKeyEvent;
class QListWidget;
class QPushButton;

namespace corvala {

// A fixed dialog that asks the window manager for a title and a close box
// only, no minimise or maximise. Qt makes a window with an owner transient
// for it, so the manager keeps the two together.
inline constexpr Qt::WindowFlags dialog_window_flags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The screen's twips per pixel as the start-up recorded them.
platform::TwipsScale form_scale(const SaverEnvironment& environment);

// The default dialog font, MS Sans Serif 8.25 pt as the forms have it.
QFont dialog_font(bool bold = false, double points = 8.25);

// Both sizes of an icon in one QIcon.
QIcon icon_from(const pictures::IconPaths& paths);

// Buttons that never become the default button, so Enter in a text box
// presses none of them.
void without_default(std::initializer_list<QPushButton*> buttons);

// Writes a whole list and tells how it went.
using ListSave = std::function<platform::FileResult(const std::vector<std::string>&)>;

// "Save And Exit" of a list editor: writes every entry of the list box, each
// as `role` gives it, then closes the editor. When the write fails, the
// editor says so and stays open with the edits, so the user can retry or
// cancel.
void save_list_and_exit(QDialog& editor, const QListWidget& list, int role, const ListSave& save);

// A window without default and cancel buttons: Escape does nothing, and
// Enter presses only the button that has the focus.
class NoCancelDialog : public QDialog {
  public:
    using QDialog::QDialog;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace corvala
