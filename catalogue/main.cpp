// The product catalogue program: one window, reading its data files from the
// folder the program lies in; the program ends when the window closes.
#include <QApplication>
#include <QFile>

#include "catalogue/window/frm_tarnixproducts.h"
#include "platform/desktop/form_style.h"
#include "tarnix_build_settings.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    corvala::platform::use_form_style();
    QCoreApplication::setApplicationVersion(QString::fromUtf8(
        tarnix::build::version.data(), static_cast<qsizetype>(tarnix::build::version.size())));
    tarnix::FrmTarnixproducts form(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    form.show();
    return app.exec();
}
