// Registry reads over the platform's hives. Roots other than the current user
// and the local machine are predefined but hold nothing here.
#include "saver/settings/system_password.h"

#include <cstdio>
#include <optional>

#include "common/number_text.h"
#include "platform/core/registry.h"
#include "platform/core/text_codec.h"

namespace corvala {
namespace {

// Limit on a string value's size in single-byte code-page bytes, terminating zero counted, so text
// of up to 254 such bytes passes and 255 fails.
constexpr std::size_t buffer_size = 255;

// Only the current user and the local machine map to a hive; any other root yields no value.
std::optional<platform::Hive> hive_of(std::uint32_t root) {
    if (root == hkey_current_user) return platform::Hive::CurrentUser;
    if (root == hkey_local_machine) return platform::Hive::LocalMachine;
    return std::nullopt;
}

std::string padded_number(std::uint32_t value) {
    char text[16];
    // "%03u" pads to three digits but never cuts, so 1000 becomes "1000"; sixteen characters hold
    // any 32-bit value.
    std::snprintf(text, sizeof text, "%03u", value);
    return text;
}

}  // namespace

std::string read_registry_value(std::uint32_t root, std::string_view key_path,
                                std::string_view name) {
    // Roots outside the predefined range fail here; roots inside it but not mapped by hive_of fail
    // on the next step.
    if (root < hkey_classes_root || root > hkey_dyn_data) return {};
    const auto hive = hive_of(root);
    if (!hive) return {};
    const auto value = platform::registry_value(*hive, key_path, name);
    if (!value) return {};
    if (value->kind == platform::RegValue::Kind::Dword) {
        // Cutting to three characters gives 7 as "007" and 1234 as "123".
        return padded_number(value->dword).substr(0, 3);
    }
    if (value->kind != platform::RegValue::Kind::String) return {};
    // The limit is measured on the text converted to the single-byte code page, not on its UTF-8
    // length, yet the UTF-8 text is what is returned.
    const std::string bytes = platform::utf8_to_cp1252(value->text);
    const std::size_t size = bytes.size() + 1;  // with its terminating zero
    if (size > buffer_size) return {};
    return value->text;
}

bool system_password_on() {
    const std::string text =
        read_registry_value(hkey_current_user, "Control Panel\\Desktop", "ScreenSaveUsePassword");
    // A dword of 1 arrives as "001" and a string "1" arrives as itself, and either goes to
    // leading_number as text.
    return leading_number(text) != 0;
}

}  // namespace corvala
