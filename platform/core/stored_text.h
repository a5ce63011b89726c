// How the programs read the text files they keep. Files are written as
// UTF-8; reading takes each line that is valid UTF-8 as UTF-8 and any other
// line as Windows-1252, the form earlier versions wrote, so an old file reads
// exactly as it always did. A UTF-8 byte-order mark that opens the file is
// dropped (U+FEFF anywhere else is text), and UTF-16 (the registry editor's
// export form, with or without its mark) reads as its text.
#pragma once

#include <string>
#include <string_view>

namespace corvala::platform {

// The file's text in UTF-8.
std::string decode_stored_text(std::string_view bytes);

}  // namespace corvala::platform
