// The prompt over the show: shown in front, with the keyboard lent to it
// while the show holds the grabs.
#include "saver/scene/password_prompt_entry.h"

#include "platform/desktop/input_grab.h"
#include "saver/scene/frm_checkpassword.h"

namespace corvala {

bool PasswordPrompt::open() {
    if (prompt_.isNull() || prompt_->is_unloaded()) prompt_ = new FrmCheckPassword(held_, run_);
    prompt_->show();
    prompt_->raise();
    prompt_->activateWindow();
    platform::lend_keyboard(*prompt_);
    return true;
}

void PasswordPrompt::close() {
    if (!prompt_.isNull()) prompt_->unload();
}

}  // namespace corvala
