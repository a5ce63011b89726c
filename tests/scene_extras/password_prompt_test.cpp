// The prompt on a real X server, driven by real key presses and clicks: its
// layout, the right and the wrong password, Cancel, Escape, the time limit, a
// close from outside, and a close while the wrong-password message is up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QPointer>

#include "platform/core/clock.h"
#include "platform/desktop/message_box.h"
#include "saver/scene/frm_checkpassword.h"
#include "saver/settings/shared_state.h"
#include "tests/support/program_runner.h"

namespace corvala {
namespace {

class PasswordPrompt : public testing::Test {
  protected:
    void SetUp() override {
        reset_shared_state();
        shared().password_prompt = true;
        shared().activity_count = 30;
        shared().password = "SECRET";
        prompt_ = new frm_checkpassword;
        prompt_->show();
        prompt_->activateWindow();
        ASSERT_TRUE(test::pump_until([&] { return prompt_->isActiveWindow(); }, 5000));
    }
    void TearDown() override {
        if (prompt_) prompt_->unload();
        delete prompt_;
        platform::set_message_box_handler({});
    }
    // The window deletes itself later, when the events are handled.
    bool prompt_gone() {
        return test::pump_until([&] { return prompt_.isNull(); }, 2000);
    }

    void type(const std::string& keys) {
        test::command_output("xdotool type --delay 5 '" + keys + "'");
        platform::wait_ms(100);
    }
    void press(const std::string& key) {
        test::command_output("xdotool key " + key);
        platform::wait_ms(100);
    }
    void click(QWidget& widget) {
        const QPoint centre = widget.mapToGlobal(widget.rect().center());
        test::command_output("xdotool mousemove " + std::to_string(centre.x()) + " " +
                             std::to_string(centre.y()) + " click 1");
        platform::wait_ms(100);
    }
    void expect_closed_with_show_going_on() {
        EXPECT_TRUE(prompt_.isNull() || prompt_->is_unloaded());
        EXPECT_FALSE(shared().password_prompt);
        EXPECT_EQ(shared().activity_count, 0);
        EXPECT_EQ(shared().redraw_pending, 1);
        EXPECT_FALSE(shared().quit_requested);
    }

    QPointer<frm_checkpassword> prompt_;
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
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the cursor is shown";

    EXPECT_TRUE(prompt_->text_box().hasFocus());
    type("ab");
    EXPECT_EQ(prompt_->text_box().displayText(), "**");
    press("Tab");
    EXPECT_TRUE(prompt_->ok_button().hasFocus());
    press("Tab");
    EXPECT_TRUE(prompt_->cancel_button().hasFocus());
}

TEST_F(PasswordPrompt, RightPasswordInAnyCaseEndsTheShow) {
    for (const char* typed : {"secret", "SeCrEt"}) {
        if (prompt_.isNull()) SetUp();
        type(typed);
        press("Return");
        EXPECT_TRUE(shared().quit_requested) << typed;
        EXPECT_FALSE(shared().password_prompt);
        EXPECT_EQ(shared().activity_count, 0);
        EXPECT_EQ(shared().redraw_pending, 1);
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr) << "the cursor is hidden again";
        EXPECT_TRUE(prompt_gone());
    }
}

TEST_F(PasswordPrompt, WrongPasswordShowsTheMessageAndKeepsThePrompt) {
    std::vector<platform::MessageRequest> boxes;
    platform::set_message_box_handler([&](const platform::MessageRequest& r) {
        boxes.push_back(r);
        return platform::MessageResult::Ok;
    });
    type("secrets");
    click(prompt_->ok_button());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Passwords");
    EXPECT_EQ(boxes[0].text, "The password that you typed is not correct. Try typing it again.");
    EXPECT_EQ(boxes[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(boxes[0].buttons, platform::MessageButtons::Ok);
    ASSERT_FALSE(prompt_.isNull());
    EXPECT_FALSE(prompt_->is_unloaded());
    EXPECT_TRUE(prompt_->text_box().text().isEmpty());
    EXPECT_TRUE(prompt_->text_box().hasFocus());
    EXPECT_TRUE(shared().password_prompt);
    EXPECT_FALSE(shared().quit_requested);

    type("secret");
    press("KP_Enter");
    EXPECT_TRUE(shared().quit_requested);
}

TEST_F(PasswordPrompt, EmptyPasswordTakesOnlyAnEmptyEntry) {
    shared().password.clear();
    int boxes = 0;
    platform::set_message_box_handler([&](const platform::MessageRequest&) {
        ++boxes;
        return platform::MessageResult::Ok;
    });
    type("x");
    press("Return");
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(shared().quit_requested);
    press("Return");
    EXPECT_TRUE(shared().quit_requested);
}

TEST_F(PasswordPrompt, CancelTimeLimitAndOutsideCloseLetTheShowGoOn) {
    click(prompt_->cancel_button());
    expect_closed_with_show_going_on();
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr) << "the cursor is hidden again";

    SetUp();
    prompt_->time_limit().start(50);
    type("sec");
    expect_closed_with_show_going_on();

    SetUp();
    prompt_->close();
    expect_closed_with_show_going_on();
}

TEST_F(PasswordPrompt, EscapeDoesNothing) {
    type("abc");
    press("Escape");
    ASSERT_FALSE(prompt_.isNull());
    EXPECT_FALSE(prompt_->is_unloaded());
    EXPECT_EQ(prompt_->text_box().text(), "abc");
    EXPECT_TRUE(shared().password_prompt);
}

TEST_F(PasswordPrompt, ClosedWhileTheMessageIsUpTheOkHandlerStops) {
    platform::set_message_box_handler([&](const platform::MessageRequest&) {
        // The time limit, due at once, closes the prompt while its message is up.
        prompt_->time_limit().start(0);
        platform::wait_ms(50);
        EXPECT_FALSE(prompt_.isNull()) << "not deleted while its handler waits";
        return platform::MessageResult::Ok;
    });
    type("wrong");
    press("Return");
    expect_closed_with_show_going_on();
    EXPECT_TRUE(prompt_gone());
}

}  // namespace
}  // namespace corvala
