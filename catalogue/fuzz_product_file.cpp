// Any bytes as "pid.txt" or as the product file: parsing ends without a crash,
// never gives more than 500 records, and every address it yields can be
// checked before it would be opened.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "catalogue/products/product_file.h"
#include "catalogue/products/web_address.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto pid = tarnix::parse_pid(bytes);
    if (pid.has_value() == bytes.empty()) std::abort();
    const auto products = tarnix::parse_products(bytes);
    if (!products) return 0;
    if (products->size() > tarnix::product_limit) std::abort();
    for (const auto& product : *products) {
        tarnix::is_web_address(tarnix::with_link_code(product.home_page, pid.value_or("")));
        tarnix::is_web_address(product.download);
    }
    return 0;
}
