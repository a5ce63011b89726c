// The other screens' windows are the toolkit's own, placed on each screen's
// root, so the show's grabs hand them their input like the scene's. The
// toolkit sees each X screen as one screen (x11_application.h), so it never
// moves a window to another X screen when monitors change.
#include "saver/scene/show_screens.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include "platform/desktop/x11_screens.h"
#include "saver/scene/show_keys.h"

namespace corvala {

class ScreenCover : public QWidget {
  public:
    ScreenCover(const ShowInput& input, QScreen* screen) : input_(input) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                       Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_QuitOnClose, false);
        QPalette black = palette();
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
        setAutoFillBackground(true);
        setMouseTracking(true);
        setScreen(screen);
        fit_to_root();
        show();
    }

    // The root's size is read through the window, which lies on it.
    void fit_to_root() {
        const QSize root = platform::root_size_of(winId());
        if (root.isEmpty()) return;
        const QRect area = platform::to_logical(QRect(QPoint(0, 0), root), devicePixelRatioF());
        if (geometry() != area) setGeometry(area);
    }

  protected:
    void mouseMoveEvent(QMouseEvent*) override { input_.mouse_move(); }
    void keyPressEvent(QKeyEvent* event) override {
        if (key_types_character(*event)) input_.key_press();
    }
    // The screen stays covered until the show ends.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }

  private:
    const ShowInput& input_;
};

ShowScreens::ShowScreens(ShowInput input)
    : input_(std::move(input)), layout_(platform::read_screen_layout()), watch_([this] {
          screens_changed_ = true;
          fit_covers();
      }) {}

ShowScreens::~ShowScreens() = default;

bool ShowScreens::read_new_layout() {
    if (!screens_changed_) return false;
    screens_changed_ = false;
    platform::ScreenLayout now = platform::read_screen_layout();
    if (now == layout_) return false;
    layout_ = std::move(now);
    return true;
}

void ShowScreens::cover_other_screens() {
    const QScreen* shown = QGuiApplication::primaryScreen();
    if (!covers_.empty() || !shown) return;
    QList<QScreen*> covered = shown->virtualSiblings();
    for (QScreen* screen : QGuiApplication::screens()) {
        if (covered.contains(screen)) continue;
        covered += screen->virtualSiblings();
        covers_.push_back(std::make_unique<ScreenCover>(input_, screen));
    }
}

void ShowScreens::uncover_other_screens() { covers_.clear(); }

void ShowScreens::fit_covers() {
    for (const auto& cover : covers_) cover->fit_to_root();
}

}  // namespace corvala
