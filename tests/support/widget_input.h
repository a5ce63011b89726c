// Input for this process's own widgets through QTest, handed over as the
// window system hands it over: keys to the focus window, where access keys
// and other shortcuts are tried first, and clicks to the widget's window,
// where two clicks in time make a double click. Each call returns once the
// input has been handled.
#pragma once

#include <QAbstractButton>
#include <QPoint>
#include <QWidget>

namespace corvala::test {

void press_key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Characters of plain ASCII, one key each.
void type_keys(const char* text);
// Alt and the key of the button's access key. The button shows itself being
// pressed before it clicks, so this waits for the click (true) or gives up
// (false).
bool press_access_key(QAbstractButton& button, Qt::Key key);

// At `at` in the widget's own coordinates; its centre when none is given.
void click(QWidget& widget, QPoint at = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void double_click(QWidget& widget, QPoint at = {});

}  // namespace corvala::test
