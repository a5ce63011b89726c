// The file on a line of its own, then the reason, a blank line between.
#include "saver/settings/write_failure_text.h"

namespace corvala {

std::string write_failure_text(const platform::FileResult& failure) {
    return "This file could not be saved:\n" + failure.path + "\n\n" + failure.reason + ".";
}

}  // namespace corvala
