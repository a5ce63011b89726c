// Reading "pid.txt" and the product file: records of 20 fields regardless of
// lines, at most 500, and the all-or-nothing result after any failure.
#include "catalogue/products/product_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/catalogue/temp_folder.h"

namespace tarnix {
namespace {

// One record on one line: the number, the name, a description, two
// addresses, the sixth field and fourteen dropped fields.
std::string record(const std::string& name, const std::string& description = "About it") {
    // Fields 1 to 6 are "7", the name, the description, two addresses and "six"; the loop adds
    // ",f7" to ",f20", fourteen more, for twenty.
    std::string line = "7," + name + "," + description +
                       ",https://www.tarnix.example/p,https://www.tarnix.example/p.zip,six";
    for (int field = 7; field <= 20; ++field) line += ",f" + std::to_string(field);
    return line + "\r\n";
}

// Names run "Product 1" to "Product n", matching numbered() below.
std::string records(int count) {
    std::string text;
    for (int n = 1; n <= count; ++n) text += record("Product " + std::to_string(n));
    return text;
}

// Only names are compared, which still checks order and duplicates.
std::vector<std::string> names_of(const std::vector<Product>& products) {
    std::vector<std::string> names;
    for (const auto& p : products) names.push_back(p.name);
    return names;
}

// One case: each file's text, then the expected failure flag, pid and product names.
struct ReadCase {
    const char* label;
    std::optional<std::string> pid_file;  // nullopt: the file is missing
    std::optional<std::string> product_file;
    bool failed;
    std::string pid;
    std::vector<std::string> names;
};

std::vector<std::string> numbered(int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back("Product " + std::to_string(n));
    return names;
}

// Every failing case expects no names, yet a pid already read is kept, as with 501 records or a
// missing product file. Fields count across lines: in "RecordsIgnoreLines" a bare line end falls
// after field 10. Unquoted "Snow, ice" gives record A 21 fields, 41 in total, leaving the last
// record one short; "NoLineEndAtTheEnd" has "8", "Last" and eighteen commas, twenty fields; an
// extra "\r\n" at the end starts a record with too few. The pid keeps only the first field of the
// first line, without its leading blank.
const ReadCase read_cases[] = {
    {"EmptyProductFile", "P1", "", false, "P1", {}},
    {"ExactlyFiveHundred", "P1", records(500), false, "P1", numbered(500)},
    {"FiveHundredAndOneKeepsPid", "P1", records(501), true, "P1", {}},
    {"MissingPid", std::nullopt, records(2), true, "", {}},
    {"EmptyPid", "", records(2), true, "", {}},
    {"OnlyFirstPidFieldCounts",
     " CODE1,CODE2\r\nCODE3\r\n",
     records(1),
     false,
     "CODE1",
     {"Product 1"}},
    {"MissingProductFile", "P1", std::nullopt, true, "P1", {}},
    {"ShortLastRecord", "P1", records(1) + "8,Short,only,five,fields", true, "P1", {}},
    {"QuotedDescriptionWithCommas",
     "P1",
     record("A", "\"Snow, ice, wind\"") + record("B"),
     false,
     "P1",
     {"A", "B"}},
    {"UnquotedCommasShiftFields", "P1", record("A", "Snow, ice") + record("B"), true, "P1", {}},
    {"OneLineEndAtTheEnd", "P1", records(2), false, "P1", {"Product 1", "Product 2"}},
    {"NoLineEndAtTheEnd",
     "P1",
     records(1) + "8,Last" + std::string(18, ',') + "end",
     false,
     "P1",
     {"Product 1", "Last"}},
    {"TrailingEmptyLineStartsARecord", "P1", records(2) + "\r\n", true, "P1", {}},
    {"DuplicateNamesInFileOrder",
     "P1",
     record("Twin") + record("Other") + record("Twin"),
     false,
     "P1",
     {"Twin", "Other", "Twin"}},
    {"EmptyNameIsAnEntry", "P1", record(""), false, "P1", {""}},
    {"UnclosedQuoteRunsToTheEnd",
     "P1",
     record("A", "\"never closed") + record("B"),
     true,
     "P1",
     {}},
    {"RecordsIgnoreLines",
     "P1",
     "1,One,d,h,l,6,7,8,9,10\n11,12,13,14,15,16,17,18,19,20,2,Two,d,h,l,6,7,8,9,10,11,12,13,14,15,"
     "16,17,18,19,20",
     false,
     "P1",
     {"One", "Two"}},
};

// Names the case in gtest's failure output.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.label; }

class ReadProductFiles : public testing::TestWithParam<ReadCase> {
  protected:
    // nullopt writes nothing, which is how a missing file is made; an empty string still creates
    // an empty file, and binary mode keeps "\r\n".
    void write(const char* name, const std::optional<std::string>& content) {
        if (!content) return;
        std::ofstream(folder_ + name, std::ios::binary) << *content;
    }

    TempFolder temp_;
    // Initialised after temp_, which is declared first; the trailing slash lets write() append
    // bare file names.
    std::string folder_ = temp_.path() + "/";
};

TEST_P(ReadProductFiles, GivesAllRecordsOrNone) {
    const ReadCase& c = GetParam();
    write("pid.txt", c.pid_file);
    write("tarnix_products.txt", c.product_file);
    const ProductFiles files = read_product_files(folder_);
    EXPECT_EQ(files.failed, c.failed);
    EXPECT_EQ(files.pid, c.pid);
    // A failed read must give an empty list, compared name by name in order.
    EXPECT_EQ(names_of(files.products), c.names);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadProductFiles, testing::ValuesIn(read_cases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ParseProducts, KeepsFieldsOneToSixAsTextAndDropsTheRest) {
    // The quotes around fields 2 and 3 are removed and the comma inside "Warm, bright" stays text;
    // there is no line end after the last field.
    const auto products = parse_products(
        "1,\"Caf\xe9 Lights\",\"Warm, bright\",https://h.example/,https://d.example/z,six,"
        "7,8,9,10,11,12,13,14,15,16,17,18,19,20");
    ASSERT_TRUE(products);
    ASSERT_EQ(products->size(), 1u);
    const Product& p = products->front();
    EXPECT_EQ(p.field_1, "1");
    // The name's one non-UTF-8 byte comes back as the character the expectation spells, so such
    // bytes are converted rather than rejected.
    EXPECT_EQ(p.name, "Caf\u00e9 Lights");
    EXPECT_EQ(p.description, "Warm, bright");
    EXPECT_EQ(p.home_page, "https://h.example/");
    EXPECT_EQ(p.download, "https://d.example/z");
    EXPECT_EQ(p.field_6, "six");
}

TEST(ParseProducts, SurvivesBinaryAndVeryLongFields) {
    std::string binary(4096, '\0');
    // Each byte is the low byte of i * 7, so NULs, quotes, commas and line ends all occur, and the
    // whole input is rejected with an empty optional.
    for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 7);
    EXPECT_FALSE(parse_products(binary).has_value());

    // A name of 1 << 20 bytes comes back whole.
    const std::string long_name(1 << 20, 'x');
    const auto products = parse_products(record(long_name));
    ASSERT_TRUE(products);
    EXPECT_EQ(products->front().name, long_name);
}

}  // namespace
}  // namespace tarnix
