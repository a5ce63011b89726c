// The preview inside another program's window, started by the "/P" switch.
// The program ends when the preview unloads.
#include <QCoreApplication>

#include "saver/scene/frm_preview.h"
#include "saver/settings/saver_environment.h"
#include "saver/startup/mode_windows.h"

namespace corvala {

void load_preview_window(const SaverEnvironment& environment) {
    // Never deleted: the process ends with it, and a picture box whose host
    // has gone has no window left to destroy.
    auto* preview = new FrmPreview(environment.host_hwnd);
    QObject::connect(preview, &FrmPreview::unloaded, [] { QCoreApplication::exit(0); });
}

}  // namespace corvala
