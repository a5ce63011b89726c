// The failed-write message box.
#include "saver/startup/write_failure.h"

#include "platform/desktop/message_box.h"
#include "saver/settings/product_names.h"
#include "saver/settings/write_failure_text.h"

namespace corvala {

// The box is titled with the product name, shows the text built from failure, has a critical icon
// and only an OK button. parent may be nullptr, as load_settings passes.
void show_write_failure(QWidget* parent, const platform::FileResult& failure) {
    platform::message_box(parent, {std::string(product_name), write_failure_text(failure),
                                   platform::MessageIcon::Critical, platform::MessageButtons::Ok});
}

}  // namespace corvala
