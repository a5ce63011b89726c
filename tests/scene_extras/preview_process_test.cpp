// "/P <window id>" as a real process against a host window made here: the
// picture appears in the host, and the program ends when the host goes, when
// the host asks the picture to close, or when there is no host at all.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <string>

#include "pictures/picture_names.h"
#include "tests/support/program_runner.h"
#include "tests/support/temp_home.h"
#include "tests/support/x11_helpers.h"

// Xlib after Qt and GoogleTest: its macros clash with both.
// clang-format off
#include "platform/desktop/x11_display.h"
#include <X11/Xutil.h>
// clang-format on

namespace corvala {
namespace {

// Host window size in pixels; the preview picture checked below is 150x112, so it does not fill
// the host.
constexpr int host_width = 200;
constexpr int host_height = 150;
// Host background: any host pixel the preview leaves unpainted reads white rather than black.
constexpr unsigned long white = 0xffffff;

class PreviewProcess : public testing::Test {
  protected:
    // Installs the program into a temporary home, then creates and maps the host at 100,100. XSync
    // makes its id valid before the program is started with it.
    void SetUp() override {
        home_.install_at(home_.root() + "/install/");
        display_ = platform::x11_display();
        ASSERT_NE(display_, nullptr);
        host_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 100, 100, host_width,
                                    host_height, 0, 0, white);
        XMapWindow(display_, host_);
        XSync(display_, False);
    }
    void TearDown() override {
        // A test that destroys the host itself sets host_ to 0, so the window is not destroyed a
        // second time.
        if (host_) XDestroyWindow(display_, host_);
        XSync(display_, False);
    }

    // The host's window id in decimal, the form passed after "/P".
    std::string host_id() const { return std::to_string(host_); }

    // The picture box: the host's one child window, once it is mapped.
    Window mapped_child() {
        Window found = 0;
        test::poll_until(
            [&] {
                Window root = 0, parent = 0, *children = nullptr;
                unsigned count = 0;
                if (XQueryTree(display_, host_, &root, &parent, &children, &count) && count == 1) {
                    XWindowAttributes attributes{};
                    XGetWindowAttributes(display_, children[0], &attributes);
                    if (attributes.map_state == IsViewable) found = children[0];
                }
                if (children) XFree(children);
                return found != 0;
            },
            3000);
        return found;
    }

    // Reads the host's pixels back from the server. The alpha byte is forced to 0xff, so the
    // result compares equal to Format_RGB32 images.
    QImage host_picture() {
        XImage* image =
            XGetImage(display_, host_, 0, 0, host_width, host_height, AllPlanes, ZPixmap);
        QImage copy(host_width, host_height, QImage::Format_RGB32);
        for (int y = 0; y < host_height; ++y) {
            for (int x = 0; x < host_width; ++x) {
                copy.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)) | 0xff000000u);
            }
        }
        XDestroyImage(image);
        return copy;
    }

    test::TempHome home_;
    Display* display_ = nullptr;
    Window host_ = 0;
};

TEST_F(PreviewProcess, ShowsThePictureTopLeftAndEndsWhenTheHostIsDestroyed) {
    test::RunningProgram preview(test::saver_program(), {"/P", host_id()});
    ASSERT_NE(mapped_child(), 0u);
    // Only the top-left 150x112 of the 200x150 host is compared with the picture file.
    const QImage picture = QImage(pictures::preview_path).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(150, 112));
    EXPECT_TRUE(
        test::poll_until([&] { return host_picture().copy(0, 0, 150, 112) == picture; }, 5000));
    const QImage shown = host_picture();
    // The bottom-right host pixel lies outside the picture and reads black, not the white
    // background, so the preview covers the whole host.
    EXPECT_EQ(shown.pixel(host_width - 1, host_height - 1), 0xff000000u);
    EXPECT_TRUE(preview.running());

    const auto destroyed = std::chrono::steady_clock::now();
    XDestroyWindow(display_, host_);
    XSync(display_, False);
    host_ = 0;
    ASSERT_TRUE(preview.wait_for_exit(5000));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - destroyed);
    // The time to exit is recorded as a test property and not asserted; only exit within 5 seconds
    // is required.
    RecordProperty("ms_to_end_after_host_destroyed", static_cast<int>(ms.count()));
    EXPECT_EQ(preview.exit_status(), 0);
}

TEST_F(PreviewProcess, CloseRequestToThePictureTakesItBackAndEnds) {
    test::RunningProgram preview(test::saver_program(), {"/P", host_id()});
    const Window box = mapped_child();
    ASSERT_NE(box, 0u);
    test::send_close_request(box);
    ASSERT_TRUE(preview.wait_for_exit(5000));
    EXPECT_EQ(preview.exit_status(), 0);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display_, host_, &root, &parent, &children, &count);
    if (children) XFree(children);
    // No children left means the picture box was removed from the host before the program ended.
    EXPECT_EQ(count, 0u) << "the picture box left the host";
}

TEST_F(PreviewProcess, EndsAtOnceWithoutAHost) {
    // "/P" with no id, the joined "/p:<id>" form even with the real host's id, and an id that
    // names no window must each end within 5 seconds with status 0.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"/P"}, {"/p:" + host_id()}, {"/P", "12345678"}}) {
        test::RunningProgram preview(test::saver_program(), arguments);
        EXPECT_TRUE(preview.wait_for_exit(5000)) << arguments.back();
        EXPECT_EQ(preview.exit_status(), 0) << arguments.back();
    }
}

}  // namespace
}  // namespace corvala
