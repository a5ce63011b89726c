// Command-line reading for the entry procedure.
#include "saver/settings/command_line.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "common/number_text.h"

namespace corvala {

// substr stops at the end of the text, so "/s 123" gives "/S", "/" gives "/" and an empty text
// gives "/C".
std::string command_mode(std::string_view arguments) {
    std::string mode(arguments.substr(0, 2));
    for (char& c : mode) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return mode.empty() ? "/C" : mode;
}

std::int32_t host_handle_from(std::string_view arguments) {
    // The start is clamped to the size because substr throws past the end; a one-character text
    // then leaves an empty rest.
    const auto rest = arguments.substr(std::min<std::size_t>(2, arguments.size()));
    const double number = round_half_even(leading_number(rest));
    // Checked before the cast, since casting a non-finite or out-of-range double to int32 is
    // undefined; a leading 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(number) || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(number);
}

std::string with_trailing_separator(std::string folder) {
    // An empty folder becomes "/".
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace corvala
