// Forms are laid out from tables in twips (left, top, width, height within
// the client area), converted to pixels at the screen's twips per pixel. One
// table per form places every control, gives it its tip and fixes the
// client size; the tab order is a second, ordered list.
#pragma once

#include <QRect>
#include <QSize>
#include <initializer_list>
#include <string_view>

class QWidget;

namespace corvala::platform {

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Twips per pixel in each direction; 15 at 96 dots per inch.
struct TwipsScale {
    double x = 15.0;
    double y = 15.0;
};

// The primary screen's factors (see screen_metrics.h).
TwipsScale screen_twips_scale();

// Each value converted on its own and rounded to the nearest pixel.
QRect twips_to_pixels(const TwipsRect& rect, const TwipsScale& scale);
QSize twips_to_pixels(int width_twips, int height_twips, const TwipsScale& scale);

// One row of a form's table: the control, where it sits in its parent's
// client area, and its tip (empty: none). The text is set exactly as given,
// blanks included.
struct FormControl {
    QWidget* widget = nullptr;
    TwipsRect rect;
    std::string_view tip = {};
};

// Places every control of the table.
void place_controls(std::initializer_list<FormControl> controls, const TwipsScale& scale);

// Gives the window a fixed client area of this size.
void set_client_size(QWidget& window, int width_twips, int height_twips, const TwipsScale& scale);

// Tab order from the first widget to the last.
void set_tab_order(std::initializer_list<QWidget*> widgets);

}  // namespace corvala::platform
