// The one message that tells the user a file could not be written, naming
// the file and the reason, under the product's title.
#pragma once

#include <string>

#include "platform/core/file_io.h"

class QWidget;

namespace corvala {

std::string write_failure_text(const platform::FileResult& failure);
void show_write_failure(QWidget* parent, const platform::FileResult& failure);

}  // namespace corvala
