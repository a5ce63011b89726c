// The change-password checks, in the order the user meets their messages.
#include "saver/dialog_logic/new_password_rules.h"

#include <QString>

#include "saver/dialog_logic/unshift_text.h"

namespace corvala {
namespace {

// The limit is counted in characters, not bytes.
constexpr qsizetype maximum_length = 30;

// Counted as the entry box counts them, not in bytes.
qsizetype characters_in(std::string_view text) {
    // QString::size counts UTF-16 units, so "é", two bytes in UTF-8, counts as one.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).size();
}

}  // namespace

NewPasswordCheck check_new_password(std::string_view first, std::string_view second,
                                    const platform::KeyboardLayout& layout) {
    // Both entries are normalised with the layout before any comparison. If either fails, the
    // refusal carries no entries at all.
    auto normalised_first = unshift_text(first, layout);
    auto normalised_second = unshift_text(second, layout);
    if (!normalised_first || !normalised_second) {
        return {std::nullopt,
                platform::MessageRequest{
                    "Change Password",
                    "The password holds a character that cannot be used.\n"
                    "Use only characters that a key of this keyboard types directly (no accent "
                    "keys) and that the Western European character set holds.",
                    platform::MessageIcon::Warning, platform::MessageButtons::Ok}};
    }
    // The normalised entries are returned even when a refusal follows.
    NewPasswordCheck check{
        NormalisedEntries{std::move(*normalised_first), std::move(*normalised_second)},
        std::nullopt};
    // Mismatch is checked before length, so each check gives at most one refusal. Two different
    // over-long entries get only the mismatch message.
    if (check.entries->first != check.entries->second) {
        check.refusal = {"Microsoft Windows",
                         "The new and confirmed passwords do not match. Please type them again.",
                         platform::MessageIcon::Critical, platform::MessageButtons::Ok};
    } else if (characters_in(check.entries->first) > maximum_length) {
        check.refusal = {"Change Password", "New password too long\nMaximum length 30 chars",
                         platform::MessageIcon::Warning, platform::MessageButtons::Ok};
    }
    return check;
}

}  // namespace corvala
