// Field reading and the matching line writer; see the header for the rules.
#include "platform/core/field_reader.h"

#include <algorithm>

namespace corvala::platform {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_line_end(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::optional<std::string> FieldReader::next() {
    if (at_end()) return std::nullopt;
    while (pos_ < data_.size() && is_blank(data_[pos_])) ++pos_;
    std::string field =
        (pos_ < data_.size() && data_[pos_] == '"') ? quoted_field() : plain_field();
    skip_delimiter();
    return field;
}

std::string FieldReader::quoted_field() {
    std::string field;
    ++pos_;
    // Copied up to each quote at once, so a huge field reads quickly.
    while (pos_ < data_.size()) {
        const std::size_t quote = std::min(data_.find('"', pos_), data_.size());
        field.append(data_.substr(pos_, quote - pos_));
        pos_ = quote;
        if (pos_ == data_.size()) break;
        ++pos_;
        if (pos_ == data_.size() || data_[pos_] != '"') break;
        field += '"';
        ++pos_;
    }
    while (pos_ < data_.size() && data_[pos_] != ',' && !is_line_end(data_[pos_])) ++pos_;
    return field;
}

std::string FieldReader::plain_field() {
    const std::size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !is_line_end(data_[pos_])) ++pos_;
    std::size_t end = pos_;
    while (end > start && is_blank(data_[end - 1])) --end;
    return std::string(data_.substr(start, end - start));
}

void FieldReader::skip_delimiter() {
    if (pos_ >= data_.size()) return;
    const char c = data_[pos_++];
    if (c == '\r' && pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
}

std::string field_line(std::string_view entry) {
    // U+FEFF at the start of a file reads as a byte-order mark; after a quote
    // it is text.
    bool needs_quotes = !entry.empty() && (is_blank(entry.front()) || is_blank(entry.back()) ||
                                           entry.starts_with("\xEF\xBB\xBF"));
    for (const char c : entry) {
        if (c == ',' || c == '"' || is_line_end(c)) needs_quotes = true;
    }
    if (!needs_quotes) return std::string(entry);
    std::string line = "\"";
    for (const char c : entry) {
        line += c;
        if (c == '"') line += '"';
    }
    line += '"';
    return line;
}

}  // namespace corvala::platform
