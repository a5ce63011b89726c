// The hook is a native event filter on the application that swallows the
// close request addressed to the hooked window.
#include "saver/scene/preview_hook.h"

#include <memory>

#include "platform/close_request_filter.h"

namespace corvala {
namespace {

std::unique_ptr<platform::CloseRequestFilter>& hook() {
    static std::unique_ptr<platform::CloseRequestFilter> filter;
    return filter;
}

std::uint32_t g_hooked_window = 0;

}  // namespace

void hook_preview_window(std::uint32_t window, std::function<void()> take_back) {
    hook() = std::make_unique<platform::CloseRequestFilter>(window, std::move(take_back));
    g_hooked_window = window;
}

void unhook_preview_window(std::uint32_t) {
    if (g_hooked_window == 0) return;
    hook().reset();
    g_hooked_window = 0;
}

std::uint32_t hooked_preview_window() { return g_hooked_window; }

}  // namespace corvala
