// A save while another program holds the file's lock, stopped in the middle
// of its own save: the window keeps painting under a busy cursor until the
// lock comes free, and a close request ends the wait.
#include "platform/desktop/lock_wait.h"

#include <signal.h>

#include <QCheckBox>
#include <QCursor>
#include <QGuiApplication>
#include <QTimer>
#include <csignal>
#include <fstream>

#include "platform/core/close_signals.h"
#include "platform/core/registry.h"
#include "platform/core/settings_store.h"
#include "saver/dialogs/frm_options.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/program_runner.h"

namespace corvala::test {
namespace {

constexpr int timeout_ms = 10000;

bool stopped(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const auto end_of_name = text.rfind(')');
    return end_of_name != std::string::npos && text.compare(end_of_name, 3, ") T") == 0;
}

// A shell that takes the lock on the file and stops itself.
class StoppedLockHolder {
  public:
    explicit StoppedLockHolder(const std::string& file)
        : holder_("/bin/sh", {"-c", "exec 9>\"$0\" && flock 9 && kill -STOP $$", file + ".lock"}) {
        EXPECT_TRUE(poll_until([&] { return stopped(holder_.pid()); }, timeout_ms));
    }
    void release() {
        holder_.signal(SIGKILL);
        EXPECT_TRUE(holder_.wait_for_exit(timeout_ms));
    }

  private:
    RunningProgram holder_;
};

class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

class LockHeld : public DialogTest {
  protected:
    LockHeld() { platform::serve_windows_during_lock_waits(); }
    ~LockHeld() override { platform::set_lock_wait(nullptr); }
    static std::string hive() { return platform::hive_file_path(platform::Hive::CurrentUser); }
    static std::string stored(std::string_view key) {
        return platform::get_setting(settings_app_name, settings_section, key, "<missing>");
    }
};

TEST_F(LockHeld, OptionsKeepPaintingUnderABusyCursorUntilItComesFree) {
    StoppedLockHolder holder(hive());
    FrmOptions dialog(held_, lists_, environment_, nullptr);
    show_with_keyboard(dialog);
    PaintCounter counter(dialog);
    bool busy = false;
    bool painted = false;
    // Runs only once the save waits and serves the window's events. A timer
    // of its own, so that what it posts is served by the nested pump.
    QTimer during_wait;
    during_wait.setSingleShot(true);
    QObject::connect(&during_wait, &QTimer::timeout, [&] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busy = cursor && cursor->shape() == Qt::WaitCursor;
        const int before = counter.paints;
        dialog.update();
        painted = pump_until([&] { return counter.paints > before; }, timeout_ms);
        holder.release();
    });
    during_wait.start(0);
    child<QCheckBox>(dialog, "Check2")->click();  // the clock off
    child<QAbstractButton>(dialog, "Command1")->click();
    EXPECT_TRUE(busy);
    EXPECT_TRUE(painted);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(stored("show_time"), "0");
}

TEST_F(LockHeld, ACloseRequestEndsTheWait) {
    StoppedLockHolder holder(hive());
    bool asked_to_end = false;
    platform::route_close_signals([&] { asked_to_end = true; });
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    const auto result =
        platform::save_setting(settings_app_name, settings_section, "frame_rate", "50");
    platform::stop_routing_close_signals();
    EXPECT_TRUE(asked_to_end);
    EXPECT_EQ(result.reason, "Another program keeps it locked, and this one is ending");
    EXPECT_EQ(stored("frame_rate"), "<missing>");
}

}  // namespace
}  // namespace corvala::test
