// The mark is looked for row by row; text, bevels and pictures never hold
// such a long run of single pixels alternating between the two extremes.
#include "tests/support/focus_mark.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace corvala::test {
namespace {

enum class Dot { Black, White, Other };

Dot dot_at(const QImage& image, int x, int y) {
    const QRgb pixel = image.pixel(x, y);
    if ((pixel & 0xffffff) == 0) return Dot::Black;
    if ((pixel & 0xffffff) == 0xffffff) return Dot::White;
    return Dot::Other;
}

int longest_alternating_run(const QImage& image, int y) {
    int longest = 0;
    int run = 0;
    Dot previous = Dot::Other;
    for (int x = 0; x < image.width(); ++x) {
        const Dot dot = dot_at(image, x, y);
        if (dot == Dot::Other) {
            run = 0;
        } else {
            run = (run > 0 && dot != previous) ? run + 1 : 1;
        }
        previous = dot;
        longest = std::max(longest, run);
    }
    return longest;
}

}  // namespace

bool shows_focus_mark(const QImage& button) {
    for (int y = 0; y < button.height(); ++y) {
        if (longest_alternating_run(button, y) * 2 >= button.width()) return true;
    }
    return false;
}

QImage picture_of_window(unsigned long window, const QRect& part) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(window, part.x(), part.y(), part.width(), part.height())
        .toImage();
}

}  // namespace corvala::test
