// Reading the catalogue's input files with the shared field reader.
#include "catalogue/products/product_file.h"

#include "platform/core/field_reader.h"
#include "platform/core/file_io.h"
#include "platform/core/text_codec.h"

namespace tarnix {
namespace {

using corvala::platform::cp1252_to_utf8;
using corvala::platform::FieldReader;

// Reads all 20 fields of a record so the reader ends where the next record begins, but converts
// from Windows-1252 and keeps only the first six; running out of fields partway gives nullopt, so
// a truncated last record fails the whole file.
std::optional<Product> next_record(FieldReader& reader) {
    std::string fields[6];
    for (int i = 0; i < fields_per_record; ++i) {
        auto field = reader.next();
        if (!field) return std::nullopt;
        if (i < 6) fields[i] = cp1252_to_utf8(*field);
    }
    return Product{std::move(fields[0]), std::move(fields[1]), std::move(fields[2]),
                   std::move(fields[3]), std::move(fields[4]), std::move(fields[5])};
}

}  // namespace

// Only the first field counts; anything after it in "pid.txt" is never read.
std::optional<std::string> parse_pid(std::string_view bytes) {
    FieldReader reader(bytes);
    auto field = reader.next();
    if (!field) return std::nullopt;
    return cp1252_to_utf8(*field);
}

std::optional<std::vector<Product>> parse_products(std::string_view bytes) {
    FieldReader reader(bytes);
    std::vector<Product> products;
    // An empty file gives an empty list, not nullopt.
    while (!reader.at_end()) {
        // Checked before each record is read, so 500 records pass and the start of a 501st fails
        // the whole file.
        if (products.size() + 1 > product_limit) return std::nullopt;
        auto product = next_record(reader);
        if (!product) return std::nullopt;
        products.push_back(std::move(*product));
    }
    return products;
}

ProductFiles read_product_files(const std::string& folder) {
    namespace platform = corvala::platform;
    ProductFiles files;
    const auto pid_bytes = platform::read_whole_file(folder + "pid.txt");
    // A missing file and an empty one both fail here, and the product file is then never read.
    const auto pid = pid_bytes ? parse_pid(*pid_bytes) : std::nullopt;
    if (!pid) {
        files.failed = true;
        return files;
    }
    files.pid = *pid;
    const auto product_bytes = platform::read_whole_file(folder + "tarnix_products.txt");
    auto products = product_bytes ? parse_products(*product_bytes) : std::nullopt;
    if (!products) {
        files.failed = true;
        return files;
    }
    files.products = std::move(*products);
    return files;
}

}  // namespace tarnix
