// Field reading and the line writer: the files both programs read must come
// back entry for entry, and entries with commas, quotes or outer blanks must
// survive a write and a read unchanged.
#include "platform/core/field_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvala::platform {
namespace {

// Collects every field in order by calling next() until at_end() turns true, so it depends on
// next() giving a value whenever at_end() is false. On empty input the loop never runs and the
// result is an empty vector.
std::vector<std::string> all_fields(std::string_view bytes) {
    FieldReader reader(bytes);
    std::vector<std::string> fields;
    while (!reader.at_end()) fields.push_back(*reader.next());
    return fields;
}

// The name labels a case both in failure output and in the test name. fields is the full expected
// list, in order.
struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> fields;
};

// Makes googletest print only the case name when a case fails, rather than the raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class FieldReading : public testing::TestWithParam<ReadCase> {};

TEST_P(FieldReading, GivesTheFields) { EXPECT_EQ(all_fields(GetParam().bytes), GetParam().fields); }

// Each name becomes the test's suffix, so names must be unique and use only letters, digits and
// underscores. For example, "a, b\r\n" must give {"a", "b"}, with the blank after the comma
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Files, FieldReading,
    testing::Values(
        ReadCase{"empty_file", "", {}},
        ReadCase{"lines_with_crlf", "one\r\ntwo\r\n", {"one", "two"}},
        ReadCase{"lines_with_lf_and_cr", "one\ntwo\rthree", {"one", "two", "three"}},
        ReadCase{"comma_splits_and_blank_after_it_dropped", "a, b\r\n", {"a", "b"}},
        ReadCase{"leading_blanks_skipped_trailing_dropped", "   padded  \r\n", {"padded"}},
        ReadCase{"quotes_hold_commas", "\"x, y\",z\r\n", {"x, y", "z"}},
        ReadCase{"doubled_quote_inside_quotes", "\"say \"\"hi\"\"\"\r\n", {"say \"hi\""}},
        ReadCase{"text_after_closing_quote_dropped", "\"a\"junk,b\r\n", {"a", "b"}},
        ReadCase{"unclosed_quote_runs_to_end", "\"open, still\r\nopen", {"open, still\r\nopen"}},
        ReadCase{"empty_line_is_one_empty_field", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        ReadCase{"quote_inside_plain_field_kept", "say \"hi\" now\r\n", {"say \"hi\" now"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The closing "\r\n" starts no extra empty field: after "only", at_end() is true and a further
// next() gives nullopt rather than an empty string.
TEST(FieldReader, AskingPastTheEndIsAnError) {
    FieldReader reader("only\r\n");
    EXPECT_EQ(reader.next(), "only");
    EXPECT_TRUE(reader.at_end());
    EXPECT_EQ(reader.next(), std::nullopt);
}

// Entries needing no quoting, the empty one included, must come out of field_line byte for byte.
TEST(FieldLine, PlainEntriesAreWrittenAsTheyStand) {
    for (const std::string entry : {"Welcome To Corvala Screen Saver!", "/home/u/a b.mid", ""}) {
        EXPECT_EQ(field_line(entry), entry);
    }
}

// Covers every shape the reader would otherwise split, trim or unquote: commas, quotes at either
// end, outer blanks and tabs, a lone comma or quote, non-UTF-8 bytes and an embedded CRLF.
TEST(FieldLine, EveryAwkwardEntryReadsBackExactly) {
    const std::vector<std::string> entries = {"one, two",
                                              "\"quoted\"",
                                              "  leading blanks",
                                              "trailing blank ",
                                              "\ttab",
                                              "",
                                              "mid \"quote\" here",
                                              "a\"",
                                              "caf\xe9 \x80 10",
                                              ",",
                                              "\"",
                                              "line\r\nbreak",
                                              "plain"};
    std::string file;
    // Each entry ends with "\r\n" as a file line would. The entry holding "\r\n" reads back as one
    // field only if field_line encloses it in quotes.
    for (const auto& e : entries) file += field_line(e) + "\r\n";
    EXPECT_EQ(all_fields(file), entries);
}

}  // namespace
}  // namespace corvala::platform
