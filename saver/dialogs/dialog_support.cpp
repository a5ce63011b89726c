// What the settings windows share: factors, fonts, icons and key handling.
#include "saver/dialogs/dialog_support.h"

#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include "platform/desktop/form_font.h"
#include "saver/startup/write_failure.h"

namespace corvala {

platform::TwipsScale form_scale(const SaverEnvironment& environment) {
    // Copies the two factors recorded at start-up into doubles for the layout helpers.
    return {static_cast<double>(environment.twips_per_pixel_x),
            static_cast<double>(environment.twips_per_pixel_y)};
}

// The arguments go to ms_sans_serif in the reverse order, points first.
QFont dialog_font(bool bold, double points) { return platform::ms_sans_serif(points, bold); }

QIcon icon_from(const pictures::IconPaths& paths) {
    QIcon icon;
    // Qt picks the file nearest the size it needs: 32 pixels for large uses, 16 for small.
    icon.addFile(QString::fromLatin1(paths.large), QSize(32, 32));
    icon.addFile(QString::fromLatin1(paths.small), QSize(16, 16));
    return icon;
}

void without_default(std::initializer_list<QPushButton*> buttons) {
    for (QPushButton* button : buttons) {
        // Both flags are cleared. Auto-default alone would still make a focused button the
        // default.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void save_list_and_exit(QDialog& editor, const QListWidget& list, int role, const ListSave& save) {
    std::vector<std::string> entries;
    // Takes each item's `role` data, not its shown text, in list order.
    for (int k = 0; k < list.count(); ++k)
        entries.push_back(list.item(k)->data(role).toString().toStdString());
    // On failure the dialog is not accepted. The list box keeps its edits, so the user can save
    // again.
    if (const auto result = save(entries); !result.ok()) {
        show_write_failure(&editor, result);
        return;
    }
    editor.accept();
}

void NoCancelDialog::keyPressEvent(QKeyEvent* event) {
    // Only plain or keypad keys are caught. Ctrl+Return and the like still reach QDialog.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
            case Qt::Key_Escape:
                // Accepting Escape here keeps QDialog from rejecting the window.
                event->accept();
                return;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // When the focus is on a text box, no button is clicked. The event is still
                // accepted, so QDialog cannot press a default button.
                if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) button->click();
                event->accept();
                return;
            default:
                break;
        }
    }
    QDialog::keyPressEvent(event);
}

}  // namespace corvala
