// The system-wide state a running screen saver changes: whether the X
// server's own screen-saver timer is active.
#pragma once

namespace corvala::platform {

// Off: timeout 0, as screen-saver daemons do while they show something.
// On: the timeout and interval that were in force when it went off; nothing
// when it is not off (so a second call changes nothing).
void set_server_screen_saver_active(bool active);

}  // namespace corvala::platform
