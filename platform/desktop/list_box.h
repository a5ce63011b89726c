// A list box whose moving keys select, as a native one's do: Home, End, the
// arrows and the page keys select the entry they reach, also when the focus
// mark is on that entry already (the toolkit's own box then selects nothing).
#pragma once

#include <QListWidget>

namespace corvala::platform {

class ListBox : public QListWidget {
  public:
    using QListWidget::QListWidget;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace corvala::platform
