// Setting values to and from the text they are stored as.
#include "saver/settings/settings_table.h"

#include <limits>
#include <type_traits>

#include "common/number_text.h"

namespace corvala {
namespace {

// Parses within Int's own range; text that is not whole or does not fit falls back to the default,
// parsed the same way: frame_rate "abc" gives 35 and save_as_wallpaper "40000" gives 0. The
// default's parse is dereferenced, which holds because each numeric default in setting_table is
// whole and fits its width.
template <typename Int>
Int whole_or_default(std::string_view text, std::string_view default_text) {
    const auto value =
        whole_number(text, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
    if (value) return static_cast<Int>(*value);
    return static_cast<Int>(*whole_number(default_text, std::numeric_limits<Int>::min(),
                                          std::numeric_limits<Int>::max()));
}

}  // namespace

// Defaults go through the same parsing as stored text, so each default value is written only in
// setting_table.
Settings::Settings() {
    for (const SettingDefinition& definition : setting_table)
        set_setting_from_text(*this, definition.id, definition.default_text);
}

std::string setting_text(const Settings& settings, Setting id) {
    return std::visit(
        [&](auto field) -> std::string {
            // field is the pointer to member the variant holds; the lambda is built once for each
            // field type.
            const auto& value = settings.*field;
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                return value;
            } else {
                // Numbers become plain decimal text, for example 35 as "35".
                return std::to_string(value);
            }
        },
        setting_definition(id).field);
}

void set_setting_from_text(Settings& settings, Setting id, std::string_view text) {
    const SettingDefinition& definition = setting_definition(id);
    std::visit(
        [&](auto field) {
            auto& value = settings.*field;
            using Held = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Held, std::string>) {
                // Text settings take the stored text as it is, with no fallback, so an empty
                // stored value stays empty.
                value = std::string(text);
            } else {
                value = whole_or_default<Held>(text, definition.default_text);
            }
        },
        definition.field);
}

}  // namespace corvala
