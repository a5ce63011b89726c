// Any bytes as a hive file: parsing never fails, and what it writes back
// parses to the same text again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/registry_hive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto hive = corvala::platform::RegistryHive::parse(bytes);
    hive.set("HKEY_CURRENT_USER\\Software\\Fuzz", "key", corvala::platform::RegValue::string("v"));
    const std::string once = hive.serialize();
    const std::string twice = corvala::platform::RegistryHive::parse(once).serialize();
    if (once != twice) std::abort();
    return 0;
}
