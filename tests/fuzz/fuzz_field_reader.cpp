// Any bytes: the field reader ends, never reads past the data, and every
// field it gives survives the line writer and a second read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/field_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    corvala::platform::FieldReader reader(bytes);
    std::vector<std::string> fields;
    while (!reader.at_end()) fields.push_back(*reader.next());
    if (reader.next()) std::abort();

    std::string written;
    for (const auto& f : fields) written += corvala::platform::field_line(f) + "\r\n";
    corvala::platform::FieldReader again(written);
    for (const auto& f : fields) {
        if (again.next() != f) std::abort();
    }
    return 0;
}
