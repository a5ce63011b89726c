// The prompt on a real X server, driven by key presses and clicks through its
// window: its layout, the right and the wrong password, Cancel, Escape, the
// time limit, a close from outside, and a close while the wrong-password
// message is up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QPointer>

#include "platform/desktop/message_box.h"
#include "saver/scene/frm_checkpassword.h"
#include "saver/settings/settings.h"
#include "saver/show/show_run_state.h"
#include "tests/support/program_runner.h"
#include "tests/support/widget_input.h"

namespace corvala {
namespace {

// Fixture that builds a FrmCheckPassword over its own settings and run state, with the password
// "SECRET", the prompt flag on and an activity count of 30. It shows the prompt and waits until it
// is the active window. prompt_ is a QPointer, so it reads null once the window has deleted
// itself.
class PasswordPrompt : public testing::Test {
  protected:
    void SetUp() override {
        // A second SetUp in a test starts over from fresh settings and run state.
        held_ = HeldSettings{};
        run_ = ShowRunState{};
        run_.password_prompt = true;
        run_.activity_count = 30;
        held_.password = "SECRET";
        prompt_ = new FrmCheckPassword(held_, run_);
        prompt_->show();
        prompt_->activateWindow();
        ASSERT_TRUE(test::pump_until([&] { return prompt_->isActiveWindow(); }, 5000));
    }
    void TearDown() override {
        // The prompt is unloaded only if it still exists. Deleting a null pointer does nothing.
        if (prompt_) prompt_->unload();
        delete prompt_;
        // Clears the test's message box handler so that it cannot answer boxes raised in another
        // test.
        platform::set_message_box_handler({});
    }
    // The window deletes itself later, when the events are handled.
    bool prompt_gone() {
        return test::pump_until([&] { return prompt_.isNull(); }, 2000);
    }

    // A prompt that is unloaded but not yet deleted also counts as closed.
    bool prompt_unloaded() {
        return test::pump_until([&] { return prompt_.isNull() || prompt_->is_unloaded(); }, 5000);
    }
    // What a close that keeps the show running must leave behind: the prompt flag off, the
    // activity count back from 30 to 0, one redraw pending, and no quit.
    void expect_closed_with_show_going_on() {
        EXPECT_TRUE(prompt_.isNull() || prompt_->is_unloaded());
        EXPECT_FALSE(run_.password_prompt);
        EXPECT_EQ(run_.activity_count, 0);
        EXPECT_EQ(run_.redraw_pending, 1);
        EXPECT_FALSE(run_.quit_requested);
    }

    HeldSettings held_;
    ShowRunState run_;
    QPointer<FrmCheckPassword> prompt_;
};

TEST_F(PasswordPrompt, LaysOutItsControlsInTwips) {
    EXPECT_EQ(prompt_->windowTitle(), "Screen Saver Password");
    EXPECT_EQ(prompt_->size(), QSize(256, 75));
    EXPECT_FALSE(prompt_->windowIcon().isNull());
    EXPECT_TRUE(prompt_->windowFlags() & Qt::WindowStaysOnTopHint);
    const auto* label = prompt_->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Type your screen saver password:");
    EXPECT_EQ(label->geometry(), QRect(12, 12, 169, 22));
    EXPECT_EQ(prompt_->text_box().geometry(), QRect(12, 36, 136, 19));
    EXPECT_EQ(prompt_->ok_button().text(), "Ok");
    EXPECT_EQ(prompt_->ok_button().geometry(), QRect(186, 12, 61, 22));
    EXPECT_EQ(prompt_->cancel_button().text(), "Cancel");
    EXPECT_EQ(prompt_->cancel_button().geometry(), QRect(186, 42, 61, 22));
    EXPECT_EQ(prompt_->time_limit().interval(), 20000);
    EXPECT_TRUE(prompt_->time_limit().isActive());
    // While the prompt is up no override cursor is set, so the pointer is visible. Tests that
    // close the prompt expect one to be set again.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the cursor is shown";

    EXPECT_TRUE(prompt_->text_box().hasFocus());
    test::type_keys("ab");
    // The box masks its input: two typed keys show as two asterisks.
    EXPECT_EQ(prompt_->text_box().displayText(), "**");
    test::press_key(Qt::Key_Tab);
    EXPECT_TRUE(prompt_->ok_button().hasFocus());
    test::press_key(Qt::Key_Tab);
    EXPECT_TRUE(prompt_->cancel_button().hasFocus());
}

TEST_F(PasswordPrompt, RightPasswordInAnyCaseEndsTheShow) {
    // "SECRET" must match in any case. A pass after the first runs SetUp again, because the right
    // password deletes the prompt.
    for (const char* typed : {"secret", "SeCrEt"}) {
        if (prompt_.isNull()) SetUp();
        test::type_keys(typed);
        test::press_key(Qt::Key_Return);
        EXPECT_TRUE(run_.quit_requested) << typed;
        EXPECT_FALSE(run_.password_prompt);
        EXPECT_EQ(run_.activity_count, 0);
        EXPECT_EQ(run_.redraw_pending, 1);
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr) << "the cursor is hidden again";
        EXPECT_TRUE(prompt_gone());
    }
}

TEST_F(PasswordPrompt, WrongPasswordShowsTheMessageAndKeepsThePrompt) {
    std::vector<platform::MessageRequest> boxes;
    // Each request is recorded and answered with Ok at once, so no real box blocks the test.
    platform::set_message_box_handler([&](const platform::MessageRequest& r) {
        boxes.push_back(r);
        return platform::MessageResult::Ok;
    });
    test::type_keys("secrets");
    test::click(prompt_->ok_button());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Passwords");
    EXPECT_EQ(boxes[0].text, "The password that you typed is not correct. Try typing it again.");
    EXPECT_EQ(boxes[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(boxes[0].buttons, platform::MessageButtons::Ok);
    ASSERT_FALSE(prompt_.isNull());
    EXPECT_FALSE(prompt_->is_unloaded());
    // After a wrong entry the box is emptied and focus returns to it, ready for the next try.
    EXPECT_TRUE(prompt_->text_box().text().isEmpty());
    EXPECT_TRUE(prompt_->text_box().hasFocus());
    EXPECT_TRUE(run_.password_prompt);
    EXPECT_FALSE(run_.quit_requested);

    test::type_keys("secret");
    // Keypad Enter is accepted as well as Return.
    test::press_key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(run_.quit_requested);
}

TEST_F(PasswordPrompt, EmptyPasswordTakesOnlyAnEmptyEntry) {
    // The password is cleared after the prompt was built, so the check has to read it when Return
    // is pressed. "x" is refused with one box; the entry is then empty, and a second Return ends
    // the show.
    held_.password.clear();
    int boxes = 0;
    platform::set_message_box_handler([&](const platform::MessageRequest&) {
        ++boxes;
        return platform::MessageResult::Ok;
    });
    test::type_keys("x");
    test::press_key(Qt::Key_Return);
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(run_.quit_requested);
    test::press_key(Qt::Key_Return);
    EXPECT_TRUE(run_.quit_requested);
}

TEST_F(PasswordPrompt, CancelTimeLimitAndOutsideCloseLetTheShowGoOn) {
    // Three ways of closing, each tried on a fresh prompt from SetUp: Cancel, the time limit, and
    // close() from outside.
    test::click(prompt_->cancel_button());
    expect_closed_with_show_going_on();
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr) << "the cursor is hidden again";

    SetUp();
    // Restarting the 20-second limit at 50 ms lets it expire during the test; typing in the
    // meantime does not stop it.
    prompt_->time_limit().start(50);
    test::type_keys("sec");
    ASSERT_TRUE(prompt_unloaded());
    expect_closed_with_show_going_on();

    SetUp();
    prompt_->close();
    expect_closed_with_show_going_on();
}

TEST_F(PasswordPrompt, EscapeDoesNothing) {
    test::type_keys("abc");
    test::press_key(Qt::Key_Escape);
    // Guards against Escape closing the prompt, also by an event it posts:
    // those are handled before the one posted after it.
    ASSERT_TRUE(test::serve_posted_events());
    ASSERT_FALSE(prompt_.isNull());
    EXPECT_FALSE(prompt_->is_unloaded());
    EXPECT_EQ(prompt_->text_box().text(), "abc");
    EXPECT_TRUE(run_.password_prompt);
}

TEST_F(PasswordPrompt, ClosedWhileTheMessageIsUpTheOkHandlerStops) {
    // This runs while the OK handler waits on the wrong-password box, so the prompt closes
    // underneath that handler.
    platform::set_message_box_handler([&](const platform::MessageRequest&) {
        // The time limit, due at once, closes the prompt while its message is up.
        prompt_->time_limit().start(0);
        EXPECT_TRUE(prompt_unloaded());
        EXPECT_FALSE(prompt_.isNull()) << "not deleted while its handler waits";
        return platform::MessageResult::Ok;
    });
    test::type_keys("wrong");
    test::press_key(Qt::Key_Return);
    // Once the box returns, the OK handler must not treat the closed prompt as still open. The
    // show goes on with no quit, and the window is deleted after that.
    expect_closed_with_show_going_on();
    EXPECT_TRUE(prompt_gone());
}

}  // namespace
}  // namespace corvala
