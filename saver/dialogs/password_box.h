// Text boxes that show every character as "*", whatever the style's own
// password character is.
#pragma once

class QLineEdit;

namespace corvala {

void show_as_stars(QLineEdit& box);

}  // namespace corvala
