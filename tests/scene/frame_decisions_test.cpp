// The activity window, the activity test and the loop's end test.
#include "saver/show/frame_decisions.h"

#include <gtest/gtest.h>

namespace corvala {
namespace {

class FrameDecisionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hooks.password_on = [this] { return password_on; };
        hooks.open_prompt = [this] {
            ++prompts_opened;
            return prompt_available;
        };
    }
    SharedState s;
    PasswordHooks hooks;
    bool password_on = false;
    bool prompt_available = true;
    int prompts_opened = 0;
};

TEST_F(FrameDecisionsTest, TwentyThreeMovesEndTheShowTwentyTwoDoNot) {
    s.activity_count = 22;
    test_activity(s, hooks);
    EXPECT_FALSE(s.quit_requested);
    EXPECT_EQ(s.activity_count, 22);
    s.activity_count = 23;
    test_activity(s, hooks);
    EXPECT_TRUE(s.quit_requested);
    EXPECT_EQ(s.activity_count, 0);
    EXPECT_TRUE(loop_should_end(s));
}

TEST_F(FrameDecisionsTest, EightiethFrameClearsTheCount) {
    std::int32_t counter = 78;
    s.activity_count = 20;
    count_frame(counter, s);
    EXPECT_EQ(counter, 79);
    EXPECT_EQ(s.activity_count, 20);
    count_frame(counter, s);
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(s.activity_count, 0);
}

TEST_F(FrameDecisionsTest, PasswordOptionOpensOnePromptAndKeepsTheShow) {
    password_on = true;
    s.activity_count = 30;
    test_activity(s, hooks);
    EXPECT_TRUE(s.password_prompt);
    EXPECT_FALSE(s.quit_requested);
    s.activity_count = 30;
    test_activity(s, hooks);
    EXPECT_EQ(prompts_opened, 1);
    EXPECT_EQ(s.activity_count, 0);
    // The option goes off while the prompt is open: quit once it closes.
    password_on = false;
    s.activity_count = 30;
    test_activity(s, hooks);
    EXPECT_TRUE(s.quit_requested);
    EXPECT_FALSE(loop_should_end(s));
    s.password_prompt = false;
    EXPECT_TRUE(loop_should_end(s));
}

TEST_F(FrameDecisionsTest, PreviewAndMissingPromptEndTheShowWithoutAPrompt) {
    password_on = true;
    s.config_preview = true;
    s.activity_count = 23;
    test_activity(s, hooks);
    EXPECT_TRUE(s.quit_requested);
    EXPECT_EQ(prompts_opened, 0);

    s = SharedState{};
    prompt_available = false;
    s.activity_count = 23;
    test_activity(s, hooks);
    EXPECT_TRUE(s.quit_requested);
    EXPECT_FALSE(s.password_prompt);
}

TEST_F(FrameDecisionsTest, AnAnswerIsDueForCloseRequestsInputOverTheThresholdAndQuits) {
    struct Case {
        const char* name;
        bool saver_running, quit_requested, password_prompt;
        std::int32_t activity_count;
        bool due;
    };
    const Case cases[] = {
        {"nothing happened", true, false, false, 22, false},
        {"close request or signal", false, false, false, 0, true},
        {"key or 23 moves", true, false, false, 23, true},
        {"input while the prompt is open", true, false, true, 23, true},
        {"right password", true, true, false, 0, true},
        {"quit waiting for the prompt", true, true, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.saver_running = c.saver_running;
        s.quit_requested = c.quit_requested;
        s.password_prompt = c.password_prompt;
        s.activity_count = c.activity_count;
        EXPECT_EQ(answer_due(s), c.due);
    }
}

}  // namespace
}  // namespace corvala
