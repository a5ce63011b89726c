// The hook is a native event filter on the application that swallows the
// close request addressed to the hooked window.
#include "saver/scene/preview_hook.h"

#include <memory>

#include "platform/desktop/close_request_filter.h"

namespace corvala {
namespace {

std::unique_ptr<platform::CloseRequestFilter>& hook() {
    static std::unique_ptr<platform::CloseRequestFilter> filter;
    return filter;
}

}  // namespace

void hook_preview_window(std::uint32_t window, std::function<void()> take_back) {
    hook() = std::make_unique<platform::CloseRequestFilter>(window, std::move(take_back));
}

void unhook_preview_window() { hook().reset(); }

}  // namespace corvala
