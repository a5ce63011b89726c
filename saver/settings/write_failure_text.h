// The text that tells the user a file could not be written, naming the file
// and the reason.
#pragma once

#include <string>

#include "platform/core/file_io.h"

namespace corvala {

std::string write_failure_text(const platform::FileResult& failure);

}  // namespace corvala
