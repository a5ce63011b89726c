// The one message box that tells the user a file could not be written, under
// the product's title.
#pragma once

#include "platform/core/file_io.h"

class QWidget;

namespace corvala {

void show_write_failure(QWidget* parent, const platform::FileResult& failure);

}  // namespace corvala
