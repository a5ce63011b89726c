// The product list and link code the installer ships read back, through the
// field reader, as whole records: twenty fields each, names and descriptions
// intact, every address a web address under a reserved domain.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/field_reader.h"

namespace corvala::tests {
namespace {

// read_records splits the stream of fields into records by counting this many fields for each one.
constexpr int fields_per_record = 20;

// Opened in binary mode, so line ends come back as stored. A file that cannot be opened records a
// failure and yields empty text.
std::string read_data_file(const std::string& name) {
    std::ifstream in(std::string(CORVALA_CATALOGUE_DATA_DIR "/") + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::vector<std::string>> read_records(const std::string& bytes) {
    platform::FieldReader reader(bytes);
    std::vector<std::vector<std::string>> records;
    // A record that runs out of fields is reported by its 1-based number and field count. Only the
    // complete records read before it are returned.
    while (!reader.at_end()) {
        std::vector<std::string> record;
        for (int field = 0; field < fields_per_record; ++field) {
            std::optional<std::string> value = reader.next();
            if (!value) {
                ADD_FAILURE() << "record " << records.size() + 1 << " ends after " << field
                              << " fields";
                return records;
            }
            record.push_back(*value);
        }
        records.push_back(record);
    }
    return records;
}

// The host of an http or https address, or empty when it is neither.
std::string host_of(const std::string& address) {
    for (std::string scheme : {"https://", "http://"}) {
        if (address.rfind(scheme, 0) == 0) {
            std::string rest = address.substr(scheme.size());
            return rest.substr(0, rest.find('/'));
        }
    }
    return {};
}

bool is_reserved(const std::string& host) {
    auto ends_with = [&](const std::string& tail) {
        return host.size() >= tail.size() &&
               host.compare(host.size() - tail.size(), tail.size(), tail) == 0;
    };
    return host == "example.com" || ends_with(".example.com") || ends_with(".example");
}

TEST(CatalogueData, LinkCodeIsOneField) {
    std::string bytes = read_data_file("pid.txt");
    platform::FieldReader reader(bytes);
    std::optional<std::string> code = reader.next();
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, "CSV3-2026-WINTER");
    // The link-code file must hold exactly one field and nothing after it.
    EXPECT_TRUE(reader.at_end());
}

TEST(CatalogueData, ProductsReadBackAsWholeRecords) {
    std::vector<std::vector<std::string>> records =
        read_records(read_data_file("tarnix_products.txt"));
    // Field 1 of each record is the name, field 2 the description, and fields 3 and 4 the two
    // addresses.
    ASSERT_EQ(records.size(), 15u);
    std::set<std::string> names;
    int descriptions_with_commas = 0;
    for (const auto& record : records) {
        const std::string& name = record[1];
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(names.insert(name).second) << "duplicate name " << name;
        EXPECT_EQ(name.find('"'), std::string::npos) << name;
        EXPECT_EQ(record[2].find('"'), std::string::npos) << name;
        descriptions_with_commas += record[2].find(',') != std::string::npos;
        for (int field : {3, 4}) {
            EXPECT_EQ(record[field].rfind("http", 0), 0u) << name << ": " << record[field];
            EXPECT_TRUE(is_reserved(host_of(record[field]))) << name << ": " << record[field];
        }
    }
    // At least three descriptions contain commas, which shows that quoted commas survive the field
    // reader.
    EXPECT_GE(descriptions_with_commas, 3);
    EXPECT_TRUE(names.contains("Corvala Screen Saver"));
    EXPECT_TRUE(names.contains("Recipes, Notes and Lists"));
}

}  // namespace
}  // namespace corvala::tests
