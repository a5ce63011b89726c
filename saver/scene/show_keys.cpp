// The key test of the show's input handlers.
#include "saver/scene/show_keys.h"

#include <QKeyEvent>

namespace corvala {

bool key_types_character(const QKeyEvent& key) {
    if (key.text().isEmpty() || key.key() == Qt::Key_Delete) return false;
    return !(key.modifiers() & (Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace corvala
