// The one way the show opens the password prompt, so the frame loop does not
// depend on how the prompt is built.
#pragma once

#include <QPointer>

#include "saver/settings/settings.h"
#include "saver/show/show_run_state.h"

namespace corvala {

class FrmCheckPassword;

// The prompt over one scene window.
class PasswordPrompt {
  public:
    PasswordPrompt(const HeldSettings& held, ShowRunState& run) : held_(held), run_(run) {}

    // Opens the prompt non-modally (creating it when needed) and gives true;
    // false when no prompt is available, in which case the caller ends the
    // show as if the password option were off. The prompt sets and clears
    // the run state's password_prompt and redraw_pending itself.
    bool open();

    // Closes an open prompt, and its message if one is up, as Cancel would.
    void close();

  private:
    const HeldSettings& held_;
    ShowRunState& run_;
    QPointer<FrmCheckPassword> prompt_;  // the prompt deletes itself once closed
};

}  // namespace corvala
