// Finding and starting the system information tool, which the machine's
// registry names: first a full path, else a folder holding MSINFO32.EXE.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace corvala {

// One value read as text.
struct KeyValue {
    enum class Status {
        Read,
        // The root is not one of ours, the key or value is missing, or the
        // data exceeds 1024 bytes.
        NotFound,
        // The data has length 0: the lookup cannot give a result.
        NoData,
    };
    Status status = Status::NotFound;
    // When read: a string's text without its terminating zero; the number a
    // dword's bytes spell in hexadecimal, last byte first; empty for any
    // other type.
    std::string text;
};

KeyValue get_key_value(std::uint32_t key_root, std::string_view key_name,
                       std::string_view sub_key_ref);

// The tool's path, or nullopt when the registry names no usable one.
std::optional<std::string> system_info_tool_path();

// Starts the tool, or shows that it is unavailable.
void start_sys_info(QWidget* owner);

inline constexpr std::string_view system_info_unavailable =
    "System Information Is Unavailable At This Time";
// A box without a title of its own bears the program's application title.
inline constexpr std::string_view application_title = "scrnsave:Corvala Screen Saver";

}  // namespace corvala
