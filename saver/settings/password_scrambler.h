// The stored form of the password: each character's single-byte code, XOR-ed
// with a key letter, written as two lower-case letters (high and low four
// bits, each from its own alphabet). Key and alphabets are build settings.
#pragma once

#include <string>
#include <string_view>

#include "saver/settings/settings.h"

namespace corvala {

// Both take and give UTF-8; the scrambling works on Windows-1252 codes.
std::string scrambled_form(std::string_view password);
std::string unscrambled_form(std::string_view scrambled);

// password_scrambled := scrambled_form(password).
void scramble_password(HeldSettings& held);
// password := unscrambled_form(password_scrambled).
void unscramble_password(HeldSettings& held);

}  // namespace corvala
