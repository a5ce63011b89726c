// The box moves its mark as usual, then selects the entry under it.
#include "platform/desktop/list_box.h"

#include <QKeyEvent>

namespace corvala::platform {
namespace {

bool moves_the_mark(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (event.key()) {
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

}  // namespace

void ListBox::keyPressEvent(QKeyEvent* event) {
    QListWidget::keyPressEvent(event);
    if (!moves_the_mark(*event)) return;
    if (QListWidgetItem* entry = currentItem(); entry && !entry->isSelected())
        setCurrentItem(entry, QItemSelectionModel::ClearAndSelect);
}

}  // namespace corvala::platform
