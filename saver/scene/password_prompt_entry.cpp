// Until the prompt exists, no prompt is available.
#include "saver/scene/password_prompt_entry.h"

namespace corvala {

bool open_password_prompt() { return false; }

}  // namespace corvala
