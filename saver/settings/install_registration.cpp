// The command that records an installation folder.
#include "saver/settings/install_registration.h"

#include <algorithm>

namespace corvala {
namespace {

// Characters a POSIX shell neither splits on nor expands, so a word made only of them needs no
// quotes.
bool plain_shell_character(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("/._-+,:@%").find(c) != std::string_view::npos;
}

std::string shell_word(const std::string& text) {
    // Empty text fails the check and is quoted as '', so it stays one empty argument.
    if (!text.empty() && std::all_of(text.begin(), text.end(), plain_shell_character)) return text;
    std::string quoted = "'";
    // Only the quote itself is special inside single quotes, so it closes, is escaped and reopens:
    // it's becomes 'it'\''s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::string register_install_command(const std::string& folder) {
    return shell_word(folder + std::string(register_install_program)) + ' ' + shell_word(folder);
}

}  // namespace corvala
