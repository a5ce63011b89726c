// The show's two text boxes: the rising caption and the clock. Each is a
// read-only line of white text on navy in Liberation Sans (fontconfig falls
// back to other fonts for the characters it lacks), hidden until the show
// places it.
#pragma once

class QLineEdit;
class QWidget;

namespace corvala {

QLineEdit* make_caption_box(QWidget* parent);
QLineEdit* make_time_box(QWidget* parent);

}  // namespace corvala
