// Screen metrics through QGuiApplication's primary screen and the X screen's
// monitors.
#include "platform/desktop/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/desktop/x11_screens.h"

namespace corvala::platform {
namespace {

// Gives nullptr when there is no application or it is not a QGuiApplication, so the callers fall
// back to 15 twips and an empty rectangle.
const QScreen* primary() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::primaryScreen()
               : nullptr;
}

// 1440 twips to the inch divided by dots per inch: 96 DPI gives 15, 144 DPI gives 10; a zero or
// negative DPI falls back to 15.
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

QRect primary_monitor_area() {
    const QScreen* s = primary();
    if (!s) return {};
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return s->geometry();
    const ScreenLayout layout = read_screen_layout();
    // An empty root means no display or unreadable root attributes.
    if (layout.root.isEmpty()) return s->geometry();
    // The monitor is in device pixels; the screen's device pixel ratio turns it into logical ones.
    return to_logical(layout.primary_area(), s->devicePixelRatio());
}

}  // namespace corvala::platform
