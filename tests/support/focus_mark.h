// Whether a picture of a button shows the focus mark: a line of dots,
// alternately pure black and pure white, along at least half its width.
#pragma once

#include <QImage>
#include <QRect>

namespace corvala::test {

bool shows_focus_mark(const QImage& button);

// What a part of an X window of any program shows, read from the X server.
QImage picture_of_window(unsigned long window, const QRect& part);

}  // namespace corvala::test
