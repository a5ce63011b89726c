// The product's name, which titles its messages and names its files, and the
// titles by which a second start finds a running window.
#pragma once

#include <string_view>

namespace corvala {

inline constexpr std::string_view product_name = "Corvala Screen Saver";
inline constexpr std::string_view configuration_title = "Corvala Screen Saver Configuration";
inline constexpr std::string_view scene_title = "screen saver running";

}  // namespace corvala
