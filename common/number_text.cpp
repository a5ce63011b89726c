// Number reading for settings, the "/P" handle and registry texts.
#include "common/number_text.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace corvala {
namespace {

// A blank is only a space or a tab; other whitespace such as a line break ends the skip and then
// stops the number.
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Length of the decimal number at the start of s (0 when there is none).
std::size_t number_length(std::string_view s) {
    std::size_t i = 0;
    // A sign is taken but is not a digit, so "+" or "-" alone still yields no number.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    // A sign or a point without digits is no number: "-." and "." give 0, while ".5" and "5." give
    // 2.
    if (digits == 0) return 0;
    // The exponent is kept only when digits follow it: "12e" and "12e+" have length 2, "1e+5" has
    // length 4.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t first = j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
        if (j > first) i = j;
    }
    return i;
}

std::string_view skip_blanks(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    return s;
}

}  // namespace

double leading_number(std::string_view text) {
    text = skip_blanks(text);
    const std::size_t length = number_length(text);
    if (length == 0) return 0;
    // The prefix is copied into a string because strtod needs a terminated text and the view need
    // not end there.
    return std::strtod(std::string(text.substr(0, length)).c_str(), nullptr);
}

// Uses the current rounding mode, which under the default mode sends 2.5 to 2 and 3.5 to 4.
double round_half_even(double value) { return std::nearbyint(value); }

std::optional<std::int64_t> whole_number(std::string_view text, std::int64_t min,
                                         std::int64_t max) {
    text = skip_blanks(text);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    const std::size_t length = number_length(text);
    // The trimmed text must be nothing but the number, so "12x" is rejected here although
    // leading_number gives 12 for it.
    if (length == 0 || length != text.size()) return std::nullopt;
    const double value = round_half_even(leading_number(text));
    // A huge exponent such as "1e999" gives infinity, which fails here rather than at the cast.
    if (!std::isfinite(value) || value < static_cast<double>(min) ||
        value > static_cast<double>(max)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

}  // namespace corvala
