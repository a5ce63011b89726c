// A close request from outside the program's windows: SIGTERM (as idle
// watchers end a screen saver), SIGINT and SIGHUP. The signal is turned into
// a call on the event loop's thread, made at the next pump, so the handler
// may do anything a window's close request may do.
#pragma once

#include <functional>

namespace corvala::platform {

// From now on each of the three signals calls handler inside the event loop.
// A later call replaces the handler.
void route_close_signals(std::function<void()> handler);

// The three signals end the process again, as they did before.
void stop_routing_close_signals();

// How many routed signals have reached the event loop so far, so a wait can
// tell that the program was asked to end while it waited.
unsigned close_requests_made();

}  // namespace corvala::platform
