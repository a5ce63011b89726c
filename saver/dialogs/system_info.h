// Finding and starting the system information tool, which the machine's
// registry names: first a full path, else a folder holding MSINFO32.EXE.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class QWidget;

namespace corvala {

// A value whose data is empty: the lookup cannot give a result.
struct EmptyRegistryValue : std::runtime_error {
    EmptyRegistryValue() : std::runtime_error("registry value without data") {}
};

// Reads one value as text into `key_val`. True when the value was read: a
// string gives its text without a terminating zero; a dword the number its
// bytes spell in hexadecimal, last byte first; any other type leaves
// `key_val` as it was. False, with `key_val` emptied, when the root is not
// one of ours, the key or value is missing, or the data exceeds 1024 bytes.
// Throws EmptyRegistryValue for data of length 0.
bool get_key_value(std::uint32_t key_root, std::string_view key_name, std::string_view sub_key_ref,
                   std::string& key_val);

// The tool's path, or nullopt when the registry names no usable one.
std::optional<std::string> system_info_tool_path();

// Starts the tool, or shows that it is unavailable.
void start_sys_info(QWidget* owner);

inline constexpr std::string_view system_info_unavailable =
    "System Information Is Unavailable At This Time";
// A box without a title of its own bears the program's application title.
inline constexpr std::string_view application_title = "scrnsave:Corvala Screen Saver";

}  // namespace corvala
