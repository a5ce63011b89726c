// The style's password character replaced by "*" for one text box.
#include "saver/dialogs/password_box.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace corvala {
namespace {

class StarStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
};

}  // namespace

void show_as_stars(QLineEdit& box) {
    auto* style = new StarStyle;
    style->setParent(&box);
    box.setStyle(style);
    box.setEchoMode(QLineEdit::Password);
}

}  // namespace corvala
