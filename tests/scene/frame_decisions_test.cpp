// The activity window, the activity test and the loop's end test.
#include "saver/show/frame_decisions.h"

#include <gtest/gtest.h>

namespace corvala {
namespace {

// The hooks read the fixture's fields each time they are called, so a test can switch password_on
// or prompt_available between calls to test_activity without installing the hooks again.
class FrameDecisionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hooks.password_on = [this] { return password_on; };
        // Each call counts one prompt request and reports whether a prompt could be opened, so
        // tests can check how often test_activity asked for one.
        hooks.open_prompt = [this] {
            ++prompts_opened;
            return prompt_available;
        };
    }
    ShowRunState run;
    PasswordHooks hooks;
    bool password_on = false;
    bool prompt_available = true;
    int prompts_opened = 0;
};

TEST_F(FrameDecisionsTest, TwentyThreeMovesEndTheShowTwentyTwoDoNot) {
    // 22 is below the threshold, so test_activity keeps the count and requests nothing. At 23 it
    // requests the quit and clears the count.
    run.activity_count = 22;
    test_activity(run, hooks);
    EXPECT_FALSE(run.quit_requested);
    EXPECT_EQ(run.activity_count, 22);
    run.activity_count = 23;
    test_activity(run, hooks);
    EXPECT_TRUE(run.quit_requested);
    EXPECT_EQ(run.activity_count, 0);
    EXPECT_TRUE(loop_should_end(run));
}

// The counter runs from 0 to 79. Frame 78 becomes 79 and keeps the activity count. The next frame
// wraps the counter to 0 and clears the count, so activity never carries over from one 80-frame
// window into the next.
TEST_F(FrameDecisionsTest, EightiethFrameClearsTheCount) {
    std::int32_t counter = 78;
    run.activity_count = 20;
    count_frame(counter, run);
    EXPECT_EQ(counter, 79);
    EXPECT_EQ(run.activity_count, 20);
    count_frame(counter, run);
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(run.activity_count, 0);
}

TEST_F(FrameDecisionsTest, PasswordOptionOpensOnePromptAndKeepsTheShow) {
    password_on = true;
    run.activity_count = 30;
    // With the password option on, input over the threshold opens a prompt instead of quitting.
    test_activity(run, hooks);
    EXPECT_TRUE(run.password_prompt);
    EXPECT_FALSE(run.quit_requested);
    run.activity_count = 30;
    // While a prompt is already open, the input only clears the count. It opens no second prompt.
    test_activity(run, hooks);
    EXPECT_EQ(prompts_opened, 1);
    EXPECT_EQ(run.activity_count, 0);
    // The option goes off while the prompt is open: quit once it closes.
    password_on = false;
    run.activity_count = 30;
    test_activity(run, hooks);
    EXPECT_TRUE(run.quit_requested);
    // A requested quit does not end the loop while the prompt stays open.
    EXPECT_FALSE(loop_should_end(run));
    run.password_prompt = false;
    EXPECT_TRUE(loop_should_end(run));
}

TEST_F(FrameDecisionsTest, PreviewAndMissingPromptEndTheShowWithoutAPrompt) {
    password_on = true;
    run.config_preview = true;
    run.activity_count = 23;
    test_activity(run, hooks);
    EXPECT_TRUE(run.quit_requested);
    // In preview, test_activity quits without asking the hook for a prompt.
    EXPECT_EQ(prompts_opened, 0);

    // Starting from a fresh state keeps the preview flag from reaching the second case.
    run = ShowRunState{};
    prompt_available = false;
    run.activity_count = 23;
    test_activity(run, hooks);
    EXPECT_TRUE(run.quit_requested);
    EXPECT_FALSE(run.password_prompt);
}

TEST_F(FrameDecisionsTest, AnAnswerIsDueForCloseRequestsInputOverTheThresholdAndQuits) {
    struct Case {
        const char* name;
        bool saver_running, quit_requested, password_prompt;
        std::int32_t activity_count;
        bool due;
    };
    // The fields are saver_running, quit_requested, password_prompt, activity_count and the
    // expected answer. An answer is due only where some event or threshold input is pending and no
    // open prompt holds back the quit.
    const Case cases[] = {
        {"nothing happened", true, false, false, 22, false},
        {"close request or signal", false, false, false, 0, true},
        {"key or 23 moves", true, false, false, 23, true},
        {"input while the prompt is open", true, false, true, 23, true},
        {"right password", true, true, false, 0, true},
        {"quit waiting for the prompt", true, true, true, 0, false},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE labels each failure with the name of its row.
        SCOPED_TRACE(c.name);
        run.saver_running = c.saver_running;
        run.quit_requested = c.quit_requested;
        run.password_prompt = c.password_prompt;
        run.activity_count = c.activity_count;
        EXPECT_EQ(answer_due(run), c.due);
    }
}

}  // namespace
}  // namespace corvala
