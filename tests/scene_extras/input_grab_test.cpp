// While the grabs are held, typing and pointer motion reach the program's own
// windows and no other program's; a lent keyboard reaches the borrower; after
// the release the other program gets its input again.
#include "platform/desktop/input_grab.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>

#include "platform/desktop/x11_display.h"
#include "tests/support/program_runner.h"

namespace corvala::platform {
namespace {

// Qt window that counts the key presses and pointer moves delivered to it, so the test can compare
// what it got against what the other X client got.
class CountingWindow : public QWidget {
  public:
    int keys = 0;
    int moves = 0;

  protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
};

// A window of another X client that has the input focus and counts its keys.
class ForeignWindow {
  public:
    // The window sits at x=1500, outside the 1000x1000 show window, so the pointer move to
    // 1600,100 passes over it. It asks for key presses and pointer motion, is raised, and XSync
    // makes it exist on the server before focus() is called.
    ForeignWindow() : display_(x11_display()) {
        window_ =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 1500, 0, 200, 200, 0, 0, 0);
        XSelectInput(display_, window_, KeyPressMask | PointerMotionMask);
        XMapRaised(display_, window_);
        XSync(display_, False);
    }
    ~ForeignWindow() {
        XDestroyWindow(display_, window_);
        XSync(display_, False);
    }
    void focus() {
        XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
        XSync(display_, False);
    }
    // Counts and removes this window's queued events of one type. XSync first pulls in whatever
    // the server already sent. Each call drains the queue, so a later call counts only newer
    // events.
    int pending(int type) {
        int count = 0;
        XEvent event;
        XSync(display_, False);
        while (XCheckTypedWindowEvent(display_, window_, type, &event)) ++count;
        return count;
    }

  private:
    Display* display_;
    Window window_;
};

// Sends a, b and c through xdotool to whichever window holds the keyboard.
void type_keys() { test::command_output("xdotool key a b c"); }

bool exposed(const QWidget& window) {
    return test::pump_until([&] { return window.windowHandle()->isExposed(); }, 5000);
}

TEST(InputGrab, OnlyOurWindowsGetInputWhileHeld) {
    CountingWindow show;
    show.setGeometry(0, 0, 1000, 1000);
    show.setMouseTracking(true);
    show.show();
    ASSERT_TRUE(exposed(show));
    ForeignWindow other;
    other.focus();

    grab_input(show);
    // The grab is polled for rather than assumed to hold as soon as grab_input returns.
    EXPECT_TRUE(test::pump_until([] { return input_grabbed(); }, 5000));
    type_keys();
    // The first move passes over the foreign window at 1600,100; with the pointer grabbed, that
    // motion must still go to show and not to other.
    test::command_output("xdotool mousemove 1600 100 mousemove 300 300 mousemove 310 320");
    EXPECT_TRUE(test::pump_until([&] { return show.keys == 3 && show.moves > 0; }, 5000));
    EXPECT_EQ(other.pending(KeyPress), 0);
    EXPECT_EQ(other.pending(MotionNotify), 0);
    EXPECT_EQ(show.keys, 3);
    EXPECT_GT(show.moves, 0);

    QLineEdit prompt;
    prompt.setGeometry(400, 400, 200, 30);
    prompt.show();
    ASSERT_TRUE(exposed(prompt));
    // While lent, keys go to prompt, and show's count must stay at 3.
    lend_keyboard(prompt);
    type_keys();
    EXPECT_TRUE(test::pump_until([&] { return prompt.text() == "abc"; }, 5000));
    EXPECT_EQ(show.keys, 3);
    prompt.hide();
    return_keyboard();
    // Taking the keyboard back leaves the grab held again.
    EXPECT_TRUE(test::pump_until([] { return input_grabbed(); }, 5000));

    release_input();
    EXPECT_FALSE(input_grabbed());
    other.focus();
    type_keys();
    int keys = 0;
    // Keys can arrive across several reads, so the counts are summed until three arrive or 5
    // seconds pass.
    test::poll_until([&] { return (keys += other.pending(KeyPress)) >= 3; }, 5000);
    EXPECT_EQ(keys, 3);
}

}  // namespace
}  // namespace corvala::platform
