// QTest's window overloads take the path of the window system's own events.
#include "tests/support/widget_input.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <utility>

#include "tests/support/program_runner.h"

namespace corvala::test {
namespace {

// The widget's window and the point in it.
std::pair<QWindow*, QPoint> in_window(QWidget& widget, QPoint at) {
    // A null QPoint (0,0) means "no point given", so the top-left corner itself cannot be chosen;
    // the centre is used instead.
    if (at.isNull()) at = widget.rect().center();
    QWindow* window = widget.window()->windowHandle();
    // Maps through global coordinates into the top-level window's coordinates, which the QWindow
    // overloads of QTest expect.
    return {window, window->mapFromGlobal(widget.mapToGlobal(at))};
}

}  // namespace

void press_key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The key goes to whichever window has focus at that moment.
    QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
}

void type_keys(const char* text) {
    for (; *text; ++text) QTest::keyClick(QGuiApplication::focusWindow(), *text);
}

bool press_access_key(QAbstractButton& button, Qt::Key key) {
    // The spy exists before the key press so that a click it causes is counted; events are pumped
    // for up to 5 s.
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    press_key(key, Qt::AltModifier);
    return pump_until([&] { return !clicks.isEmpty(); }, 5000);
}

void click(QWidget& widget, QPoint at, Qt::KeyboardModifiers modifiers) {
    const auto [window, point] = in_window(widget, at);
    QTest::mouseClick(window, Qt::LeftButton, modifiers, point);
}

void double_click(QWidget& widget, QPoint at) {
    const auto [window, point] = in_window(widget, at);
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, point);
}

}  // namespace corvala::test
