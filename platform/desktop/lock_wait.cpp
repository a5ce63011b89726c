// The lock wait on Qt's event loop.
#include "platform/desktop/lock_wait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QTimer>

#include "platform/core/close_signals.h"
#include "platform/core/file_io.h"

namespace corvala::platform {
namespace {

class WindowsLockWait : public LockWait {
  public:
    void begin() override {
        requests_at_begin_ = close_requests_made();
        // A show hides the pointer with a blank cursor; a wait must not bring it back.
        const QCursor* current = QGuiApplication::overrideCursor();
        busy_cursor_ = !current || current->shape() != Qt::BlankCursor;
        if (busy_cursor_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }

    bool pause(int ms) override {
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(ms);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
        return close_requests_made() == requests_at_begin_;
    }

    void end() override {
        if (busy_cursor_) QGuiApplication::restoreOverrideCursor();
    }

  private:
    unsigned requests_at_begin_ = 0;
    bool busy_cursor_ = false;
};

}  // namespace

void serve_windows_during_lock_waits() {
    static WindowsLockWait wait;
    set_lock_wait(&wait);
}

}  // namespace corvala::platform
