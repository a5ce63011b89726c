// Which key presses end a show: those that type a character on the system the
// show was made for. X11 also gives Delete and Alt or Super combinations a
// character, which there would never reach the show.
#pragma once

class QKeyEvent;

namespace corvala {

// Character keys, Enter, Escape, Backspace and Tab; not Delete, and no key
// held with Alt or Super.
bool key_types_character(const QKeyEvent& key);

}  // namespace corvala
