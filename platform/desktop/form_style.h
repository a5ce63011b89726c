// The style both programs draw their windows with: the toolkit's own, except
// that a push button with the focus carries a dotted rectangle inside its
// edge, its dots alternately black and white, so the mark shows on any face
// and over any picture, also before the keyboard was first used.
#pragma once

class QPainter;
class QRect;

namespace corvala::platform {

// Makes the style the application's; call once the application exists.
void use_form_style();

// The focus mark along the inside of the rectangle, for buttons that paint
// themselves.
void draw_focus_mark(QPainter& painter, const QRect& rect);

}  // namespace corvala::platform
