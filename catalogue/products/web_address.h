// The addresses the catalogue opens. They come from a data file, so they are
// outside input: only web addresses reach the browser, never a local path, a
// "file:" address or a program name.
#pragma once

#include <string>

namespace tarnix {

// The address followed directly by "?PL=" and the link code, unchecked: the
// key is appended even to an empty address or one that has a query.
std::string with_link_code(const std::string& address, const std::string& pid);

// True for a well-formed http or https address with a host.
bool is_web_address(const std::string& address);

}  // namespace tarnix
