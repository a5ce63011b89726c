// The product catalogue program: one window, reading its data files from the
// folder the program lies in; the program ends when the window closes. It
// takes no arguments, the toolkit's options neither.
#include <QFile>
#include <cstdlib>

#include "catalogue/window/frm_tarnixproducts.h"
#include "platform/desktop/form_style.h"
#include "platform/desktop/x11_application.h"
#include "tarnix_build_settings.h"

int main(int, char** argv) {
    const auto app = corvala::platform::make_x11_application(
        argv[0], corvala::platform::ToolkitScreens::Monitors);
    if (!app) return EXIT_FAILURE;
    corvala::platform::use_form_style();
    QCoreApplication::setApplicationVersion(QString::fromUtf8(
        tarnix::build::version.data(), static_cast<qsizetype>(tarnix::build::version.size())));
    tarnix::FrmTarnixproducts form(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    form.show();
    return QApplication::exec();
}
