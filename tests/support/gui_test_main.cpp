// Main of the in-process window tests: a QApplication on the test's X server
// (none while the tests are only listed) in the programs' own style, and a
// message-box handler that fails the test on any box nobody expected (a test
// that expects one installs its own handler).
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/desktop/form_style.h"
#include "platform/desktop/message_box.h"

namespace {

class UnexpectedPopups : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        corvala::platform::set_message_box_handler([](const corvala::platform::MessageRequest& r) {
            ADD_FAILURE() << "unexpected message box \"" << r.title << "\": " << r.text;
            return corvala::platform::MessageResult::Cancel;
        });
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    corvala::platform::use_form_style();
    testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedPopups);
    return RUN_ALL_TESTS();
}
