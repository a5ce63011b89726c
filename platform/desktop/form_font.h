// The forms' font. MS Sans Serif does not exist here; Liberation Sans (with
// Arial's metrics) stands in for it rather than the wider system sans, so
// captions fit the sizes the window layouts give them. Its letters are still
// wider than MS Sans Serif's, so it is condensed towards those widths: every
// caption laid out for MS Sans Serif then shows whole in its box.
#pragma once

#include <QFont>
#include <QStringList>

namespace corvala::platform {

QFont ms_sans_serif(double points = 8.25, bool bold = false);

}  // namespace corvala::platform
