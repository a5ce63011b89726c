// The forms' font. MS Sans Serif does not exist here; Liberation Sans (with
// Arial's metrics) stands in for it rather than the wider system sans, so
// captions fit the sizes the window layouts give them.
#pragma once

#include <QFont>
#include <QStringList>

namespace corvala::platform {

QFont ms_sans_serif(double points = 8.25, bool bold = false);

}  // namespace corvala::platform
