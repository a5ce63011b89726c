// Whether a window's captions show whole: every label, button, check box and
// frame caption measured with the control's own font against the rectangle
// its style draws the text in.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace corvala::test {

struct TextFit {
    int checked = 0;                   // controls with a caption
    std::vector<std::string> cut_off;  // one line per caption that does not fit
};

// The visible controls of the window, the window itself left out.
TextFit check_captions(const QWidget& window);

}  // namespace corvala::test
