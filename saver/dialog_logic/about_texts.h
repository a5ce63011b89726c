// The maker's contact details and legal warning shown in the about box. The
// maker, its numbers and addresses are fictional.
#pragma once

#include <string_view>

namespace corvala::about_texts {

inline constexpr std::string_view contact_details =
    "Tarnix Software\n"
    "USA: 1-800-555-0142\n"
    "International: +1 202 555 0173\n"
    "www.tarnix.example\n"
    "support@tarnix.example\n"
    "100 Example Way, Springfield, ZZ 00000";

inline constexpr std::string_view disclaimer =
    "Warning: this computer program is protected by copyright law and international "
    "treaties. Unauthorized reproduction or distribution of this program, or any portion "
    "of it, may result in severe civil and criminal penalties.";

}  // namespace corvala::about_texts
