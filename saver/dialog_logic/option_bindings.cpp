// The options dialog's control-to-setting table at work.
#include "saver/dialog_logic/option_bindings.h"

#include <stdexcept>
#include <type_traits>
#include <variant>

#include "common/number_text.h"

namespace corvala {

// Searches the five bindings in order by object name; an unknown name throws std::out_of_range
// instead of returning any binding.
const SliderBinding& slider_binding(std::string_view control) {
    for (const SliderBinding& binding : option_sliders) {
        if (binding.control == control) return binding;
    }
    throw std::out_of_range("no slider named " + std::string(control));
}

int slider_position(Settings& settings, const SliderBinding& binding) {
    // The reference goes straight into `settings`, so the replacement below changes the stored
    // setting even if the slider is never moved.
    std::int32_t& value = settings.*binding.setting;
    if (value == 0) value = binding.unset_value;
    // Divides by the scale and rounds half to even. The frame-rate binding turns 0 into 20, then
    // 20 / 5 = 4; a stored 22 gives 4.4, so position 4.
    return static_cast<int>(round_half_even(value / static_cast<double>(binding.scale)));
}

void set_from_slider(Settings& settings, const SliderBinding& binding, int position) {
    // Only the inverse multiplication, with no clamping. Position 4 on the frame-rate slider
    // stores 20, so a stored 22 becomes 20 once it is written back.
    settings.*binding.setting = position * binding.scale;
}

bool is_checked(const Settings& settings, const CheckBinding& binding) {
    // The field's type picks the branch at compile time, so text and number settings share one
    // binding table.
    return std::visit(
        [&](auto setting) {
            const auto& value = settings.*setting;
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                return round_half_even(leading_number(value)) == 1;
            } else {
                return value == 1;
            }
        },
        binding.setting);
}

void set_from_check(Settings& settings, const CheckBinding& binding, bool checked) {
    std::visit(
        [&](auto setting) {
            auto& value = settings.*setting;
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                // Writes the plain form: a text setting read as checked from, say, "1.2" is stored
                // as "1" afterwards.
                value = checked ? "1" : "0";
            } else {
                value = checked ? 1 : 0;
            }
        },
        binding.setting);
}

}  // namespace corvala
