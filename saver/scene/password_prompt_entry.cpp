// The prompt over the show: shown in front, with the keyboard lent to it
// while the show holds the grabs.
#include "saver/scene/password_prompt_entry.h"

#include <QPointer>

#include "platform/input_grab.h"
#include "saver/scene/frm_checkpassword.h"

namespace corvala {

bool open_password_prompt() {
    static QPointer<frm_checkpassword> prompt;
    if (prompt.isNull() || prompt->is_unloaded()) prompt = new frm_checkpassword;
    prompt->show();
    prompt->raise();
    prompt->activateWindow();
    platform::lend_keyboard(*prompt);
    return true;
}

}  // namespace corvala
