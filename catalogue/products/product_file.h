// The catalogue's two input files beside the program: "pid.txt", whose first
// field is the link code, and "tarnix_products.txt", a run of product records.
// Both are read with the field reading, and a record is simply the next 20
// fields, wherever the lines break. Plain logic, no widgets.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnix {

inline constexpr std::size_t product_limit = 500;
inline constexpr int fields_per_record = 20;

// Fields 1 to 6 of a record; fields 7 to 20 are read and dropped. Text is
// UTF-8 here and Windows-1252 in the files.
struct Product {
    std::string field_1;  // kept, never used
    std::string name;     // shown in the list; the key a selection is found by
    std::string description;
    std::string home_page;  // the link code is appended behind "?PL="
    std::string download;
    std::string field_6;  // kept, never used
};

// The first field of the bytes; nullopt when there is none (an empty file).
std::optional<std::string> parse_pid(std::string_view bytes);

// Every record in file order; nullopt when a record runs out of fields or a
// record beyond the 500th begins.
std::optional<std::vector<Product>> parse_products(std::string_view bytes);

struct ProductFiles {
    std::string pid;                // empty when "pid.txt" failed
    std::vector<Product> products;  // empty after any failure
    bool failed = false;
};

// Reads "pid.txt" and then "tarnix_products.txt" from the folder (ending in
// "/"). The product file is not opened when "pid.txt" fails; a failure in the
// product file keeps the link code already read.
ProductFiles read_product_files(const std::string& folder);

}  // namespace tarnix
