// The one way both programs read their text files: field by field, not line
// by line. A field ends at a comma or a line end (CR, LF or CR LF); blanks at
// its start are skipped and at its end dropped; a field that opens with a
// double quote runs to the closing quote, commas and line ends included, and
// a doubled quote inside it stands for one quote. Text between a closing
// quote and the next delimiter is dropped; an unclosed quote runs to the end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvala::platform {

class FieldReader {
  public:
    explicit FieldReader(std::string_view bytes) : data_(bytes) {}

    bool at_end() const { return pos_ >= data_.size(); }

    // The next field, or nullopt when asked at the end of the data.
    std::optional<std::string> next();

  private:
    std::string quoted_field();
    std::string plain_field();
    void skip_delimiter();

    std::string_view data_;
    std::size_t pos_ = 0;
};

// How a writer puts one entry on its line so that FieldReader gives it back
// unchanged, also as the first line of a file: as it stands when that already
// reads back, else quoted with inner quotes doubled.
std::string field_line(std::string_view entry);

}  // namespace corvala::platform
