// Which key presses end a show.
#include "saver/scene/show_keys.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace corvala {
namespace {

// Each case gives a press as a keyboard would send it, with its key code, modifiers and typed
// text. Delete carries text of its own but must not end the show. Alt or Super with a letter keep
// the text "a" and must not end it either. So the expected result cannot follow from the text
// alone.
TEST(ShowKeysTest, CharacterKeysEndTheShowDeleteAndAltOrSuperCombinationsDoNot) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool ends;
    };
    const Case cases[] = {
        {"letter", Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true},
        {"shifted letter", Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"), true},
        {"Enter", Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), true},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), true},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), true},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"), false},
        {"Alt with a letter", Qt::Key_A, Qt::AltModifier, QStringLiteral("a"), false},
        {"Super with a letter", Qt::Key_A, Qt::MetaModifier, QStringLiteral("a"), false},
        {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, QString(), false},
        {"arrow", Qt::Key_Left, Qt::KeypadModifier, QString(), false},
    };
    for (const Case& c : cases) {
        // Every case shares the one EXPECT_EQ below, so the trace names the case that failed.
        SCOPED_TRACE(c.name);
        // Shift alone and the arrow carry no text; every other case carries what the key types.
        const QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(key_types_character(key), c.ends);
    }
}

}  // namespace
}  // namespace corvala
