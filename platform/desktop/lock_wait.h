// While a save waits for a lock that another program holds, the program's
// windows keep painting under a busy cursor; input waits until the save is
// done, and a close request (SIGTERM, SIGINT, SIGHUP while they are routed to
// the event loop) ends the wait at once.
#pragma once

namespace corvala::platform {

// For every later write of the process.
void serve_windows_during_lock_waits();

}  // namespace corvala::platform
