// The prompt over the show: shown in front, with the keyboard lent to it
// while the show holds the grabs.
#include "saver/scene/password_prompt_entry.h"

#include <QPointer>

#include "platform/desktop/input_grab.h"
#include "saver/scene/frm_checkpassword.h"

namespace corvala {

namespace {

QPointer<frm_checkpassword>& the_prompt() {
    static QPointer<frm_checkpassword> prompt;
    return prompt;
}

}  // namespace

bool open_password_prompt() {
    QPointer<frm_checkpassword>& prompt = the_prompt();
    if (prompt.isNull() || prompt->is_unloaded()) prompt = new frm_checkpassword;
    prompt->show();
    prompt->raise();
    prompt->activateWindow();
    platform::lend_keyboard(*prompt);
    return true;
}

void close_password_prompt() {
    if (!the_prompt().isNull()) the_prompt()->unload();
}

}  // namespace corvala
