// Twips tables to widget geometry.
#include "platform/desktop/form_layout.h"

#include <QString>
#include <QWidget>
#include <cmath>

#include "platform/desktop/screen_metrics.h"

namespace corvala::platform {
namespace {

int to_pixels(int twips, double twips_per_pixel) {
    // std::lround rounds halves away from zero: 100 twips at 15 per pixel is 6.67, giving 7
    // pixels.
    return static_cast<int>(std::lround(twips / twips_per_pixel));
}

}  // namespace

TwipsScale screen_twips_scale() { return {twips_per_pixel_x(), twips_per_pixel_y()}; }

QRect twips_to_pixels(const TwipsRect& rect, const TwipsScale& scale) {
    // Width is rounded apart from left, so the right edge can differ by a pixel from rounding left
    // plus width.
    return {to_pixels(rect.left, scale.x), to_pixels(rect.top, scale.y),
            to_pixels(rect.width, scale.x), to_pixels(rect.height, scale.y)};
}

QSize twips_to_pixels(int width_twips, int height_twips, const TwipsScale& scale) {
    return {to_pixels(width_twips, scale.x), to_pixels(height_twips, scale.y)};
}

void place_controls(std::initializer_list<FormControl> controls, const TwipsScale& scale) {
    for (const FormControl& control : controls) {
        control.widget->setGeometry(twips_to_pixels(control.rect, scale));
        // An empty tip leaves whatever tip the widget already has.
        if (!control.tip.empty())
            control.widget->setToolTip(
                QString::fromUtf8(control.tip.data(), static_cast<qsizetype>(control.tip.size())));
    }
}

void set_client_size(QWidget& window, int width_twips, int height_twips, const TwipsScale& scale) {
    // A fixed size also keeps the user from resizing the window.
    window.setFixedSize(twips_to_pixels(width_twips, height_twips, scale));
}

void set_tab_order(std::initializer_list<QWidget*> widgets) {
    // Each widget is linked to the next one, so a single widget sets no order.
    for (auto it = widgets.begin(); it + 1 < widgets.end(); ++it)
        QWidget::setTabOrder(*it, *(it + 1));
}

}  // namespace corvala::platform
