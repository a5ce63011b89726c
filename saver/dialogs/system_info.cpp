// The registry data of a value, as the Windows call would return it: a
// string with its terminating zero, a dword as four little-endian bytes, and
// "hex(n):" data as the bytes it lists.
#include "saver/dialogs/system_info.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "platform/core/file_io.h"
#include "platform/core/registry.h"
#include "platform/core/text_codec.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/shell.h"
#include "saver/settings/system_password.h"

namespace corvala {
namespace {

// Data longer than this many bytes, counted with a string's terminating zero, makes get_key_value
// report NotFound; a 1024-character string needs 1025 bytes and so is rejected.
constexpr std::size_t buffer_bytes = 1024;
// The Windows registry type numbers for a string, binary data and a dword; reg_unknown marks data
// that could not be turned into bytes.
constexpr int reg_sz = 1;
constexpr int reg_binary = 3;
constexpr int reg_dword = 4;
constexpr int reg_unknown = -1;

// A value's type number and its data bytes in the form the registry call would return them. The
// default, reg_unknown with no bytes, stands for data that could not be parsed.
struct RawValue {
    int type = reg_unknown;
    std::string bytes;
};

// Upper and lower case digits give the same value, so 'B' and 'b' both give 11. The cast to
// unsigned char keeps isdigit and tolower defined for chars with the high bit set.
std::optional<int> hex_digit(char c) {
    if (std::isdigit(static_cast<unsigned char>(c))) return c - '0';
    const int lower = std::tolower(static_cast<unsigned char>(c));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return std::nullopt;
}

// "hex:41,00" (binary) or "hex(1):41,00" (type 1); nullopt for anything else.
std::optional<RawValue> parse_hex_data(std::string_view text) {
    RawValue raw;
    if (text.rfind("hex:", 0) == 0) {
        raw.type = reg_binary;
        text.remove_prefix(4);
    } else if (text.rfind("hex(", 0) == 0) {
        // The type number is the hex digits between "hex(" and "):", so "hex(7):" gives 7 and
        // "hex(1a):" gives 26. An empty number, as in "hex():", gives 0, and any non-hex character
        // fails the whole parse.
        const std::size_t close = text.find("):");
        if (close == std::string_view::npos) return std::nullopt;
        raw.type = 0;
        for (char c : text.substr(4, close - 4)) {
            const auto d = hex_digit(c);
            if (!d) return std::nullopt;
            raw.type = raw.type * 16 + *d;
        }
        text.remove_prefix(close + 2);
    } else {
        return std::nullopt;
    }
    // high holds a byte's first digit until its second arrives. Commas, spaces, backslash
    // continuations and line breaks are skipped, so "41, 0\\\n0" gives the bytes 0x41 and 0x00. A
    // lone digit left over at the end adds no byte.
    int high = -1;
    for (char c : text) {
        if (c == ',' || c == ' ' || c == '\\' || c == '\r' || c == '\n') continue;
        const auto d = hex_digit(c);
        if (!d) return std::nullopt;
        if (high < 0) {
            high = *d;
        } else {
            raw.bytes.push_back(static_cast<char>(high * 16 + *d));
            high = -1;
        }
    }
    return raw;
}

// String text gains its terminating zero, so "C:" becomes three bytes. A dword becomes four bytes,
// lowest first, so 0x12345678 gives 78 56 34 12. Any other kind is parsed from its text as "hex"
// data; text that does not parse gives the empty reg_unknown value.
RawValue raw_value(const platform::RegValue& value) {
    switch (value.kind) {
        case platform::RegValue::Kind::String:
            return {reg_sz, value.text + '\0'};
        case platform::RegValue::Kind::Dword: {
            std::string bytes;
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(value.dword >> (8 * i)));
            return {reg_dword, bytes};
        }
        case platform::RegValue::Kind::Other:
            break;
    }
    return parse_hex_data(value.text).value_or(RawValue{});
}

// Walks the bytes from last to first, writing two hex digits for a byte of 16 or more and one
// digit otherwise. For example, 2C 01 00 becomes "0" "1" "2C", that is "012C", which is 300.
std::string dword_text(std::string_view kept) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        const auto byte = static_cast<unsigned char>(*it);
        if (byte >= 16) hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 15]);
    }
    unsigned long long number = 0;
    // Empty text, or text too large for unsigned long long, fails the parse and comes back as "&h"
    // followed by the digits.
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), number, 16);
    if (error != std::errc() || end != hex.data() + hex.size()) return "&h" + hex;
    return std::to_string(number);
}

// Only these two roots are mapped. Any other root makes get_key_value return NotFound without a
// registry lookup.
std::optional<platform::Hive> hive_of(std::uint32_t root) {
    if (root == hkey_local_machine) return platform::Hive::LocalMachine;
    if (root == hkey_current_user) return platform::Hive::CurrentUser;
    return std::nullopt;
}

}  // namespace

// Data that fails to parse reaches here as a raw value with no bytes, so it reports NoData rather
// than NotFound. Text is filled only for the string and dword types. Data written as "hex(1):"
// therefore counts as a string, while binary or other types are Read with empty text.
KeyValue get_key_value(std::uint32_t key_root, std::string_view key_name,
                       std::string_view sub_key_ref) {
    const auto hive = hive_of(key_root);
    const auto value = hive ? platform::registry_value(*hive, key_name, sub_key_ref) : std::nullopt;
    if (!value) return {};
    const RawValue raw = raw_value(*value);
    if (raw.bytes.size() > buffer_bytes) return {};
    if (raw.bytes.empty()) return {KeyValue::Status::NoData, {}};
    std::string_view kept = raw.bytes;
    // Only one trailing zero is dropped, so "ab\0\0" keeps "ab\0". Dword bytes are trimmed too: 2C
    // 01 00 00 becomes 2C 01 00, which still reads as 300.
    if (kept.back() == '\0') kept.remove_suffix(1);
    KeyValue read{KeyValue::Status::Read, {}};
    // Text is kept as UTF-8; bytes written as hex by an older tool that are
    // not UTF-8 read as Windows-1252.
    if (raw.type == reg_sz) read.text = platform::utf8_or_cp1252(kept);
    if (raw.type == reg_dword) read.text = dword_text(kept);
    return read;
}

// The full path under the MSINFO key is returned without checking the file. Only the folder
// fallback is checked, by asking regular_file_size about MSINFO32.EXE in that folder.
std::optional<std::string> system_info_tool_path() {
    const KeyValue path =
        get_key_value(hkey_local_machine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH");
    if (path.status == KeyValue::Status::Read) return path.text;
    // A value without data ends the search.
    if (path.status == KeyValue::Status::NoData) return std::nullopt;
    const KeyValue folder =
        get_key_value(hkey_local_machine, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO");
    if (folder.status != KeyValue::Status::Read) return std::nullopt;
    const std::string candidate = folder.text + "/MSINFO32.EXE";
    if (!platform::regular_file_size(candidate)) return std::nullopt;
    return candidate;
}

// No path, an empty path, and a start the shell reports as failed all lead to the same box. It
// shows the application title, no icon and an OK button.
void start_sys_info(QWidget* owner) {
    const auto path = system_info_tool_path();
    if (path && !path->empty() && platform::shell_succeeded(platform::shell_start_program(*path)))
        return;
    platform::message_box(owner,
                          {std::string(application_title), std::string(system_info_unavailable),
                           platform::MessageIcon::None, platform::MessageButtons::Ok});
}

}  // namespace corvala
