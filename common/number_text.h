// Reading numbers out of stored and typed text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvala {

// The lenient reading: blanks skipped, then as much of a decimal number
// (sign, digits, fraction, exponent) as the text begins with; 0 when none.
double leading_number(std::string_view text);

// Nearest whole number, halves to even.
double round_half_even(double value);

// A whole stored number: the text must be a decimal number (blanks around it
// allowed) whose rounded value fits the range; nullopt otherwise.
std::optional<std::int64_t> whole_number(std::string_view text, std::int64_t min, std::int64_t max);

}  // namespace corvala
