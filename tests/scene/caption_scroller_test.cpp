// The caption's course frame by frame, the caption order and the activity
// count held while a caption moves.
#include "saver/show/caption_scroller.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace corvala {
namespace {

// A 1024 x 768 screen at 15 twips per pixel, pause 450.
constexpr float width_twips = 15360, height_twips = 11520, twips = 15;

// The three states a caption passes through: waiting out the pause, rising into view from the
// bottom edge, and sinking back out of it.
constexpr auto waiting = ScrollerState::Waiting;
constexpr auto rising = ScrollerState::Rising;
constexpr auto sinking = ScrollerState::Sinking;

// One frame's snapshot, taken right after handle_scroller returns for that frame.
struct Frame {
    ScrollerState state;
    float top;
    bool moved;  // the activity count was set to 11
};

// Drives the scroller for frames 1 to frames, always switched on, and keys each snapshot by its
// frame number so a test can look up any single frame with at.
std::map<int, Frame> run(CaptionScroller& s, const std::vector<std::string>& captions, int frames) {
    std::map<int, Frame> course;
    for (int frame = 1; frame <= frames; ++frame) {
        // Set to 99 before every call, so moved is true only when that frame's own call wrote 11,
        // never because of an earlier frame.
        std::int32_t activity = 99;
        s.handle_scroller(true, captions, width_twips, height_twips, twips, activity, 22);
        course[frame] = {s.scroller_state, s.box.top, activity == 11};
    }
    return course;
}

// With pause 450 the first 449 frames wait. Frame 450 puts the top at 11505, one pixel (15 twips)
// above the 11520-twip bottom, and each rising frame lifts it 15 more, so 27 frames later, at 477,
// it stands at 11100.
TEST(CaptionScrollerTest, OneCaptionFollowsTheWorkedCourse) {
    CaptionScroller s;
    s.scroller_pause = 450;
    s.reset_for_show();
    const auto course = run(s, {"only"}, 1262);

    EXPECT_EQ(course.at(449).state, waiting);
    EXPECT_FALSE(s.box.text.empty());
    EXPECT_EQ(course.at(450).state, rising);
    EXPECT_EQ(course.at(450).top, 11505);
    EXPECT_EQ(course.at(477).top, 11100);
    EXPECT_EQ(course.at(478).state, sinking);
    EXPECT_EQ(course.at(478).top, 11115);
    // The top is 11115 at both 478 and 777, with no activity in between; from 778 each frame drops
    // it 15, so 34 frames bring it to 11625 at 811.
    EXPECT_EQ(course.at(777).top, 11115);
    EXPECT_EQ(course.at(811).top, 11625);
    EXPECT_EQ(course.at(812).state, waiting);
    EXPECT_EQ(course.at(1261).state, waiting);
    // Frames 812 to 1261 are another 450-frame pause, so the next rise begins at 1262.
    EXPECT_EQ(course.at(1262).state, rising);

    // Moving frames before 1262: 28 rising (450 to 477), frame 478 where sinking begins, and 34
    // sinking (778 to 811).
    int moving = 0;
    for (const auto& [frame, f] : course) {
        const bool should_move = (frame >= 450 && frame <= 478) || (frame >= 778 && frame <= 811);
        EXPECT_EQ(f.moved, should_move || frame == 1262) << frame;
        moving += f.moved && frame < 1262;
    }
    EXPECT_EQ(moving, 28 + 1 + 34);
}

TEST(CaptionScrollerTest, CaptionsComeInOrderAndEachShowStartsWithTheFirst) {
    CaptionScroller s;
    s.scroller_pause = 2;
    s.reset_for_show();
    const std::vector<std::string> captions{"one", "two", ""};
    std::vector<std::string> shown;
    // The 2000-frame cap keeps the loop finite if captions stop changing; each change of
    // caption_index marks a new caption, and the empty third one still takes its turn before the
    // list wraps to the first.
    for (int frame = 0; frame < 2000 && shown.size() < 4; ++frame) {
        std::int32_t activity = 0;
        const std::int32_t before = s.caption_index;
        s.handle_scroller(true, captions, width_twips, height_twips, twips, activity, 22);
        if (s.caption_index != before) shown.push_back(s.box.text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"one", "two", "", "one"}));
    // After a reset the list starts again from its first caption, not from where the previous show
    // stopped.
    s.reset_for_show();
    std::int32_t activity = 0;
    for (int frame = 0; frame < 2; ++frame) {
        s.handle_scroller(true, captions, width_twips, height_twips, twips, activity, 22);
    }
    EXPECT_EQ(s.box.text, "one");
}

TEST(CaptionScrollerTest, SwitchedOffOrEmptyLeavesTheCountdownAlone) {
    // Both ways of having nothing to show, switched off with a caption or switched on with none,
    // must keep the countdown at its pause, the box hidden and the activity value at 5 through
    // 1000 frames.
    for (const bool active : {false, true}) {
        CaptionScroller s;
        s.scroller_pause = 450;
        s.reset_for_show();
        const std::vector<std::string> captions =
            active ? std::vector<std::string>{} : std::vector<std::string>{"x"};
        std::int32_t activity = 5;
        for (int frame = 0; frame < 1000; ++frame) {
            s.handle_scroller(active, captions, width_twips, height_twips, twips, activity, 22);
        }
        EXPECT_EQ(s.scroller_countdown, 450);
        EXPECT_FALSE(s.box.visible);
        EXPECT_EQ(activity, 5);
    }
}

TEST(CaptionScrollerTest, NoPauseStartsTheNextCaptionInTheFollowingFrame) {
    CaptionScroller s;
    s.scroller_pause = 0;
    s.reset_for_show();
    const auto course = run(s, {"a", "b"}, 400);
    EXPECT_EQ(course.at(1).state, rising);  // the first starts at once
    int gone = 0;
    // gone is the first frame that waits right after a sinking frame; the frame after it must
    // already be rising.
    for (const auto& [frame, f] : course) {
        if (frame > 1 && f.state == waiting && course.at(frame - 1).state == sinking) {
            gone = frame;
            break;
        }
    }
    ASSERT_GT(gone, 0);
    EXPECT_EQ(course.at(gone + 1).state, rising);
    EXPECT_EQ(s.caption_index, 2);
}

// A negative pause (only an outside edit gives one) works like no pause, and
// the smallest 32-bit one counts down without overflowing.
TEST(CaptionScrollerTest, NegativePausesStartEachCaptionWithoutAWait) {
    for (const std::int32_t pause : {-50, std::numeric_limits<std::int32_t>::min()}) {
        // Labels each failure with the pause being tried.
        SCOPED_TRACE(pause);
        CaptionScroller s;
        s.scroller_pause = pause;
        s.reset_for_show();
        const auto course = run(s, {"a"}, 800);
        EXPECT_EQ(course.at(1).state, rising);
        int gone = 0;
        // Frame 1 already rises, so the search for the first waiting frame starts at frame 2.
        for (int frame = 2; frame <= 800 && gone == 0; ++frame) {
            if (course.at(frame).state == waiting) gone = frame;
        }
        ASSERT_GT(gone, 0);
        EXPECT_EQ(course.at(gone + 1).state, rising);
    }
}

}  // namespace
}  // namespace corvala
