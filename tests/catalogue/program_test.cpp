// The catalogue as a real process, started from a folder that holds the
// program and its two data files, as the installer leaves it: the first
// product is shown at start, mouse and keyboard change the product, the
// buttons open the expected addresses, Enter presses the focused button,
// which shows the focus mark, a file error shows its message and leaves the
// home-page button working, and "&Exit" and the close box end the program.
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>

#include "catalogue/products/product_file.h"
#include "platform/core/file_io.h"
#include "platform/desktop/form_layout.h"
#include "tests/catalogue/catalogue_fixture.h"
#include "tests/support/focus_mark.h"

// Qt headers come before Xlib's, whose macros clash with them.
#include <X11/Xlib.h>

namespace tarnix::test {
namespace {

const std::string window_title = "Tarnix Software Product Information - Visit Us On The Web!";
const std::string sample_pid = "LINK42";

// Pixel centres at 15 twips per pixel (the test server's 96 dots per inch).
constexpr const char* exit_button_at = "350 188";
constexpr const char* our_home_page_at = "350 44";
constexpr const char* home_page_go_at = "433 308";
constexpr const char* download_go_at = "433 350";
constexpr const char* first_list_row_at = "40 25";

// The newest window with exactly this title, or empty when there is none.
std::string window_titled(const std::string& title) {
    QProcess search;
    search.start("xdotool", {"search", "--name", QString::fromStdString("^" + title + "$")});
    search.waitForFinished(5000);
    const QStringList ids =
        QString::fromUtf8(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return ids.isEmpty() ? std::string() : ids.last().toStdString();
}

std::string wait_for_window(const std::string& title) {
    std::string id;
    wait_until([&] { return !(id = window_titled(title)).empty(); }, 10000);
    return id;
}

// What the window manager's close box sends.
void send_close_request(const std::string& window_id) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window_id);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
}

class CatalogueProgram : public testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy_file(TARNIX_PRODUCTS_PROGRAM, folder_.path() + "/tarnix_products");
    }
    void TearDown() override {
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished(3000);
        }
    }

    void start() { program_.start(QString::fromStdString(folder_.path() + "/tarnix_products")); }
    bool ended_normally() {
        wait_until([&] { return program_.state() == QProcess::NotRunning; }, 10000);
        return program_.state() == QProcess::NotRunning &&
               program_.exitStatus() == QProcess::NormalExit && program_.exitCode() == 0;
    }
    void click_at(const std::string& window, const char* point) {
        xdotool("mousemove --sync --window " + window + " " + point + " click 1");
    }
    // Clicks, then waits for the browser stand-in to record one more address.
    void open_by_click(const std::string& window, const char* point) {
        const std::size_t before = recorder_.addresses().size();
        click_at(window, point);
        ASSERT_TRUE(recorder_.wait_for(before + 1)) << point;
    }

    BrowserRecorder recorder_;
    TempFolder folder_;
    QProcess program_;
};

TEST_F(CatalogueProgram, ShowsSelectsAndOpensProductsAndExits) {
    const std::string pid = sample_pid + "\r\n";
    const std::string products =
        product_line("Globe", "Snow", "https://www.tarnix.example/globe", "https://dl.example/g") +
        product_line("Rink", "Ice", "https://www.tarnix.example/rink", "https://dl.example/r") +
        product_line("Bells", "Ring", "https://www.tarnix.example/bells", "https://dl.example/b");
    write_data_files(folder_.path(), &pid, &products);
    start();
    const std::string window = wait_for_window(window_title);
    ASSERT_FALSE(window.empty());

    open_by_click(window, home_page_go_at);
    click_at(window, first_list_row_at);
    xdotool("key Down");
    open_by_click(window, download_go_at);
    click_at(window, first_list_row_at);
    open_by_click(window, download_go_at);
    click_at(window, first_list_row_at);
    xdotool("key End");
    open_by_click(window, home_page_go_at);
    open_by_click(window, our_home_page_at);
    EXPECT_EQ(recorder_.addresses(),
              (std::vector<std::string>{"https://www.tarnix.example/globe?PL=" + sample_pid,
                                        "https://dl.example/r", "https://dl.example/g",
                                        "https://www.tarnix.example/bells?PL=" + sample_pid,
                                        "https://www.tarnix.example/?PL=" + sample_pid}));

    click_at(window, exit_button_at);
    EXPECT_TRUE(ended_normally());
}

// The button focused at opening shows the focus mark; Enter, from the main
// keys or the keypad, presses whichever button has the focus.
TEST_F(CatalogueProgram, EnterPressesTheFocusedButtonThatShowsTheMark) {
    const std::string pid = sample_pid;
    const std::string products =
        product_line("Globe", "Snow", "https://www.tarnix.example/globe", "https://dl.example/g");
    write_data_files(folder_.path(), &pid, &products);
    start();
    const std::string window = wait_for_window(window_title);
    ASSERT_FALSE(window.empty());
    xdotool("windowfocus --sync " + window);
    const auto part = [&](const corvala::platform::TwipsRect& twips) {
        return corvala::test::picture_of_window(std::stoul(window),
                                                corvala::platform::twips_to_pixels(twips, {}));
    };
    EXPECT_TRUE(wait_until([&] {
        return corvala::test::shows_focus_mark(part({3810, 300, 2900, 735}));
    }));
    EXPECT_FALSE(corvala::test::shows_focus_mark(part({3810, 1050, 2900, 735})));

    xdotool("key Return");
    ASSERT_TRUE(recorder_.wait_for(1));
    xdotool("key Tab KP_Enter");
    ASSERT_TRUE(recorder_.wait_for(2));
    xdotool("key Tab Return");
    ASSERT_TRUE(recorder_.wait_for(3));
    EXPECT_EQ(recorder_.addresses(),
              (std::vector<std::string>{"https://www.tarnix.example/?PL=" + sample_pid,
                                        "https://www.tarnix.example/globe?PL=" + sample_pid,
                                        "https://dl.example/g"}));
    xdotool("key Tab KP_Enter");  // "&Exit"
    EXPECT_TRUE(ended_normally());
}

TEST_F(CatalogueProgram, FileErrorLeavesTheHomePageButtonAndTheCloseBoxEndsIt) {
    const std::string products = product_line("Globe", "Snow", "https://h.example/", "d");
    write_data_files(folder_.path(), nullptr, &products);
    start();
    const std::string box = wait_for_window("File I/O Error");
    ASSERT_FALSE(box.empty());
    xdotool("windowfocus --sync " + box);
    xdotool("key Return");
    const std::string window = wait_for_window(window_title);
    ASSERT_FALSE(window.empty());
    open_by_click(window, our_home_page_at);
    EXPECT_EQ(recorder_.addresses(), std::vector<std::string>{"https://www.tarnix.example/?PL="});

    send_close_request(window);
    EXPECT_TRUE(ended_normally());
}

// With no browser anywhere on the search path the shell fails, and the
// window says so and stays open.
TEST_F(CatalogueProgram, ABrowserThatCannotStartGivesTheErrorBox) {
    const std::string pid = sample_pid;
    const std::string products = product_line("Globe", "Snow", "https://h.example/", "d");
    write_data_files(folder_.path(), &pid, &products);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", QString::fromStdString(folder_.path() + "/no-programs"));
    environment.remove("BROWSER");
    program_.setProcessEnvironment(environment);
    start();
    const std::string window = wait_for_window(window_title);
    ASSERT_FALSE(window.empty());
    click_at(window, our_home_page_at);
    const std::string box = wait_for_window("Error!");
    ASSERT_FALSE(box.empty());
    xdotool("windowfocus --sync " + box);
    xdotool("key Return");
    EXPECT_TRUE(wait_until([&] { return window_titled("Error!").empty(); }));
    EXPECT_EQ(program_.state(), QProcess::Running);
    EXPECT_TRUE(recorder_.addresses().empty());
}

// The data files the installer ships: the first record's home page opens.
TEST_F(CatalogueProgram, ShippedDataFilesShowTheFirstProduct) {
    for (const char* name : {"pid.txt", "tarnix_products.txt"})
        std::filesystem::copy_file(std::string(TARNIX_DATA_DIR "/") + name,
                                   folder_.path() + "/" + name);
    const ProductFiles shipped = read_product_files(folder_.path() + "/");
    ASSERT_FALSE(shipped.failed);
    ASSERT_FALSE(shipped.products.empty());
    start();
    const std::string window = wait_for_window(window_title);
    ASSERT_FALSE(window.empty());
    open_by_click(window, home_page_go_at);
    EXPECT_EQ(recorder_.addresses(),
              std::vector<std::string>{shipped.products.front().home_page + "?PL=" + shipped.pid});
}

}  // namespace
}  // namespace tarnix::test
