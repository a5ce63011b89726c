// The font substitution is made once per process, on first use.
#include "platform/desktop/form_font.h"

namespace corvala::platform {
namespace {

// Percent of the stand-in's width; the tightest captions keep a few pixels
// to spare at 96 and at 144 dots per inch.
constexpr int stretch_towards_ms_sans_serif = 92;

}  // namespace

QFont ms_sans_serif(double points, bool bold) {
    static const bool substituted = [] {
        QFont::insertSubstitutions(
            QStringLiteral("MS Sans Serif"),
            QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        return true;
    }();
    (void)substituted;
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStretch(stretch_towards_ms_sans_serif);
    return font;
}

}  // namespace corvala::platform
