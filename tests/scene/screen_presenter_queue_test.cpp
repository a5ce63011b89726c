// Copies queued on the presenter: whenever the image is reached or the
// changes are taken, the image is what the copies done one by one, in the
// order they were asked for, would have made it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "saver/show/screen_presenter.h"

namespace corvala {
namespace {

using platform::Surface;

Surface filled(QRgb colour) {
    Surface s(8, 6);
    s.image().fill(colour);
    return s;
}

QRgb pixel(ScreenPresenter& presenter, int x, int y) {
    return presenter.image().image().pixel(x, y) & 0xffffff;
}

TEST(ScreenPresenterQueueTest, AQueuedCopyReadsTheSourceAsItWasWhenQueued) {
    ScreenPresenter presenter;
    presenter.resize(8, 6);
    Surface source = filled(0x111111);
    presenter.queue_copy_from(source, QRect(0, 0, 4, 6));
    source.image().fill(0x222222);
    presenter.queue_copy_from(source, QRect(2, 0, 4, 6));
    EXPECT_EQ(presenter.take_changes(), std::vector<QRect>{QRect(0, 0, 6, 6)});
    EXPECT_EQ(pixel(presenter, 1, 3), 0x111111u);
    EXPECT_EQ(pixel(presenter, 3, 3), 0x222222u);
    EXPECT_EQ(pixel(presenter, 6, 3), 0u);
}

// Each case: what comes last at the same place wins.
TEST(ScreenPresenterQueueTest, QueuedCopiesKeepTheirOrderWithOtherWrites) {
    const Surface first = filled(0x111111);
    const Surface second = filled(0x222222);
    const QRect area(1, 1, 3, 3);
    ScreenPresenter presenter;
    presenter.resize(8, 6);

    presenter.queue_copy_from(first, area);
    presenter.copy_from(second, 1, 1, 3, 3, 1, 1);
    EXPECT_EQ(pixel(presenter, 2, 2), 0x222222u) << "a copy after the queue";

    presenter.copy_from(first, 1, 1, 3, 3, 1, 1);
    presenter.queue_copy_from(second, area);
    presenter.take_changes();
    EXPECT_EQ(pixel(presenter, 2, 2), 0x222222u) << "the queue after a copy";

    presenter.queue_copy_from(first, area);
    presenter.queue_copy_from(second, area);
    presenter.queue_copy_from(first, QRect(3, 3, 1, 1));
    EXPECT_EQ(pixel(presenter, 2, 2), 0x222222u) << "another source after the queue";
    EXPECT_EQ(pixel(presenter, 3, 3), 0x111111u) << "the first source again";

    presenter.queue_copy_from(first, area);
    presenter.image().image().setPixel(2, 2, 0xff333333u);
    presenter.take_changes();
    EXPECT_EQ(pixel(presenter, 2, 2), 0x333333u) << "a write through the image";
}

// Areas the screen receives straight from their source are copied into the
// image only once it is reached, and never sent from it as well; anything
// else then sent from the image reads it with the copies done.
TEST(ScreenPresenterQueueTest, AreasSentFromTheirSourceWaitForTheImageToBeReached) {
    const Surface scene = filled(0x111111);
    const Surface other = filled(0x222222);
    std::vector<std::uint32_t> memory(8 * 6);
    ScreenPresenter presenter;
    presenter.use_memory(reinterpret_cast<std::uint8_t*>(memory.data()), 8, 6, 8 * 4);

    presenter.queue_copy_from(scene, QRect(0, 0, 2, 6));
    presenter.queue_copy_from(scene, QRect(6, 4, 4, 4));
    EXPECT_TRUE(presenter.take_unsent_queued_from(other).empty());
    EXPECT_EQ(presenter.take_unsent_queued_from(scene),
              (std::vector<QRect>{QRect(0, 0, 2, 6), QRect(6, 4, 2, 2)}));
    EXPECT_FALSE(presenter.has_changes());
    EXPECT_TRUE(presenter.take_changes().empty());
    EXPECT_EQ(memory[1 * 8 + 1] & 0xffffff, 0u) << "not copied while nothing reads the image";
    EXPECT_EQ(pixel(presenter, 1, 1), 0x111111u) << "copied once the image is reached";
    EXPECT_TRUE(presenter.take_changes().empty()) << "and not sent from it";

    presenter.queue_copy_from(scene, QRect(4, 0, 1, 6));
    presenter.take_unsent_queued_from(scene);
    presenter.mark_changed(QRect(3, 0, 3, 1));
    EXPECT_EQ(presenter.take_changes(), std::vector<QRect>{QRect(3, 0, 3, 1)});
    EXPECT_EQ(memory[4] & 0xffffff, 0x111111u)
        << "copied before other changes are read from the image";
}

// The image lives in memory shared with the window system; a copy from the
// image itself must not leave it there with a private copy.
TEST(ScreenPresenterQueueTest, ACopyFromTheImageItselfKeepsItInItsMemory) {
    std::vector<std::uint32_t> memory(8 * 6);
    ScreenPresenter presenter;
    presenter.use_memory(reinterpret_cast<std::uint8_t*>(memory.data()), 8, 6, 8 * 4);
    presenter.queue_copy_from(presenter.image(), QRect(0, 0, 8, 6));
    presenter.image().image().setPixel(5, 4, 0xff445566u);
    EXPECT_EQ(memory[4 * 8 + 5] & 0xffffff, 0x445566u);
    EXPECT_EQ(presenter.take_changes(), std::vector<QRect>{QRect(0, 0, 8, 6)});
}

}  // namespace
}  // namespace corvala
