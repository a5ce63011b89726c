// Cursor count on Qt's application-wide override cursor.
#include "platform/desktop/cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace corvala::platform {
namespace {

// Qt's override cursor is one for the whole application, so its count is too.
int g_count = 0;

}  // namespace

int change_cursor_count(bool show) {
    const bool was_visible = g_count >= 0;
    g_count += show ? 1 : -1;
    const bool visible = g_count >= 0;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && was_visible != visible) {
        if (visible) {
            QGuiApplication::restoreOverrideCursor();
        } else {
            QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
        }
    }
    return g_count;
}

void move_cursor_to(int x, int y) { QCursor::setPos(x, y); }

}  // namespace corvala::platform
