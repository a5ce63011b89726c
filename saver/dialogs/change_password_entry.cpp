// The change-password dialog, started by the "/A" switch: the program's only
// window, and the program ends when it closes.
#include <QCoreApplication>

#include "saver/dialogs/frm_newpassword.h"
#include "saver/startup/mode_windows.h"

namespace corvala {

void show_change_password_window(HeldSettings& held, const SaverEnvironment& environment) {
    auto* dialog = new FrmNewPassword(held, environment, nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, [] { QCoreApplication::quit(); });
    dialog->show();
}

}  // namespace corvala
