// Reading registry values as text, and the system's screen-saver password
// option ("Control Panel\Desktop" "ScreenSaveUsePassword" of the current user).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvala {

inline constexpr std::uint32_t hkey_classes_root = 0x80000000;
inline constexpr std::uint32_t hkey_current_user = 0x80000001;
inline constexpr std::uint32_t hkey_local_machine = 0x80000002;
inline constexpr std::uint32_t hkey_dyn_data = 0x80000006;

// The value as text, or an empty text on any failure. A dword reads as its
// number padded to three digits and then cut to its data size less one
// (1 gives "001"); a string as itself; data over 255 bytes fails.
std::string read_registry_value(std::uint32_t root, std::string_view key_path,
                                std::string_view name);

bool system_password_on();

}  // namespace corvala
