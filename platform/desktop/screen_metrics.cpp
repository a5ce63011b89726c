// Screen metrics through QGuiApplication's primary screen.
#include "platform/desktop/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace corvala::platform {
namespace {

const QScreen* primary() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::primaryScreen()
               : nullptr;
}

double twips_for(double dpi) { return dpi > 0 ? 1440.0 / dpi : 15.0; }

}  // namespace

double twips_per_pixel_x() {
    const QScreen* s = primary();
    return s ? twips_for(s->logicalDotsPerInchX()) : 15.0;
}

double twips_per_pixel_y() {
    const QScreen* s = primary();
    return s ? twips_for(s->logicalDotsPerInchY()) : 15.0;
}

ScreenSize primary_screen_device_pixels() {
    const QScreen* s = primary();
    if (!s) return {};
    const QSize size = s->geometry().size() * s->devicePixelRatio();
    return {size.width(), size.height()};
}

}  // namespace corvala::platform
