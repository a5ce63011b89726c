// The catalogue window in this process on the test's X server, driven with
// mouse and keyboard input through the window: the first product at start,
// selection by mouse and keyboard, the search by exact name, the addresses
// the buttons open, refused addresses, broken data files, a huge data file,
// access keys and tab order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>
#include <memory>
#include <optional>
#include <set>

#include "catalogue/products/description_text.h"
#include "catalogue/window/frm_tarnixproducts.h"
#include "platform/desktop/message_box.h"
#include "tests/catalogue/catalogue_fixture.h"

namespace tarnix::test {
namespace {

namespace platform = corvala::platform;

// The maker's home page. Command2 opens it with the link code joined on, and the broken-data cases
// expect it to open even when the products cannot be read.
const std::string maker_home = "https://www.tarnix.example/";
// The link code written to the pid file. Every expected product home address ends in "?PL="
// followed by this code.
const std::string sample_pid = "CODE7";

struct Sample {
    std::string name, description, home, download;
};

// The three products of the usual data file, in file order. The third uses http rather than https,
// so both schemes reach the browser.
const Sample sample_products[] = {
    {"Snow Globe", "A globe, with snow", "https://www.tarnix.example/globe",
     "https://downloads.tarnix.example/globe.zip"},
    {"Ice Rink", "Skaters", "https://www.tarnix.example/rink",
     "https://downloads.tarnix.example/rink.zip"},
    {"Sleigh Bells", "Bells", "http://www.tarnix.example/bells",
     "https://downloads.tarnix.example/bells.zip"},
};

// Each description is wrapped in double quotes before product_line builds the record, so a comma
// inside it, as in "A globe, with snow", stays within one field.
std::string lines_of(std::initializer_list<Sample> samples) {
    std::string text;
    for (const Sample& s : samples)
        text += product_line(s.name, "\"" + s.description + "\"", s.home, s.download);
    return text;
}

const std::string three_products =
    lines_of({sample_products[0], sample_products[1], sample_products[2]});

// Runs the real window in this process. Each test gets its own temporary data folder and window,
// and all tests share one browser recorder.
class CatalogueWindow : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Created once for the suite and shared by every test. SetUp clears it, so
        // recorder_->addresses() only ever holds what the current test opened.
        recorder_ = new BrowserRecorder;
        // By default Qt ends the application when its last window closes. Tests that close or drop
        // their window must leave the event loop usable for the tests that follow.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    static void TearDownTestSuite() { delete recorder_; }
    void SetUp() override { recorder_->clear(); }

    // Loads the window from these files (nullptr: the file is missing),
    // shows it and gives it the keyboard.
    FrmTarnixproducts& open(const std::string* pid, const std::string* products) {
        // Every call writes into the same per-test folder, and the window reads its data in its
        // constructor.
        write_data_files(folder_.path(), pid, products);
        window_ = std::make_unique<FrmTarnixproducts>(folder_.path());
        window_->show();
        // Key presses go to the focused window, so press_key only reaches this form after this
        // call.
        focus_window(window_.get());
        return *window_;
    }
    FrmTarnixproducts& open_samples() { return open(&sample_pid, &three_products); }

    template <typename T>
    T* control(const char* name) {
        // Looks a control up by its object name. findChild returns nullptr when no child has that
        // name, so a renamed control surfaces as a crash in the test that uses it.
        return window_->findChild<T*>(QString::fromUtf8(name));
    }
    QListWidget* list() { return control<QListWidget>("List1"); }
    QPushButton* button(const char* name) { return control<QPushButton>(name); }

    void expect_shown(const Sample& s) {
        EXPECT_EQ(control<QPlainTextEdit>("Text1")->toPlainText().toStdString(), s.description);
        EXPECT_EQ(control<QLineEdit>("Text2")->text().toStdString(), s.home + "?PL=" + sample_pid);
        EXPECT_EQ(control<QLineEdit>("Text3")->text().toStdString(), s.download);
    }
    bool shows_description(const std::string& text) {
        // The description is polled rather than read once, because a selection made by mouse or
        // key may be shown only after later event processing.
        return wait_until(
            [&] { return control<QPlainTextEdit>("Text1")->toPlainText().toStdString() == text; });
    }
    // Clicks at the centre of the row, in viewport coordinates. Passing clicks as 2 gives the
    // double click that opens the row's home page.
    void click_row(int row, int clicks = 1) {
        const QRect r = list()->visualItemRect(list()->item(row));
        click(list()->viewport(), r.center().x(), r.center().y(), clicks);
    }

    // Message boxes are answered with OK and kept in boxes_.
    void record_boxes() {
        // The lambda captures this fixture, so every box requested after this call lands in the
        // current test's boxes_. No real box is shown or waited on.
        platform::set_message_box_handler([this](const platform::MessageRequest& r) {
            boxes_.push_back(r);
            return platform::MessageResult::Ok;
        });
    }
    // The helper waits for exactly count boxes and then requires every recorded box to be the
    // browser error. A data-file error box recorded in the same test would also fail here.
    void expect_browser_errors(std::size_t count) {
        // A failed ASSERT inside a void helper only leaves the helper; the calling test carries on
        // to its next line.
        ASSERT_TRUE(wait_until([&] { return boxes_.size() == count; }));
        for (const auto& box : boxes_) {
            EXPECT_EQ(box.title, "Error!");
            EXPECT_EQ(box.text,
                      "Error Launching Your Default Browser!\r\rPlease make sure you have a "
                      "DEFAULT browser selected and try again.");
            EXPECT_EQ(box.icon, platform::MessageIcon::None);
            EXPECT_EQ(box.buttons, platform::MessageButtons::Ok);
        }
    }

    static BrowserRecorder* recorder_;
    std::vector<platform::MessageRequest> boxes_;
    // folder_ is declared before window_, and members are destroyed in reverse order. So the
    // window goes away before the folder it reads from is removed.
    TempFolder folder_;
    std::unique_ptr<FrmTarnixproducts> window_;
};

BrowserRecorder* CatalogueWindow::recorder_ = nullptr;

TEST_F(CatalogueWindow, OpensWithTheFirstProductSelectedAndShown) {
    open_samples();
    ASSERT_EQ(list()->count(), 3);
    EXPECT_EQ(list()->item(2)->text(), "Sleigh Bells");
    EXPECT_EQ(list()->currentRow(), 0);
    expect_shown(sample_products[0]);
    // The focus can arrive only after show has returned. Reading focusWidget before this wait
    // could give null.
    EXPECT_TRUE(wait_until([] { return QApplication::focusWidget() != nullptr; }));
    // Command2, the maker home-page button, holds the focus at start, before any Tab is pressed.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Command2");
}

// Data files of about 50 MB, each huge in another field.
std::string huge_description_file() {
    // 50u << 20 is 52,428,800 characters of 'x'.
    std::string description(50u << 20, 'x');
    // The "Start" prefix lets a later test check that the shown text is the beginning of the
    // description.
    description.replace(0, 5, "Start");
    return product_line("Huge", "\"" + description + "\"", sample_products[0].home,
                        sample_products[0].download) +
           lines_of({sample_products[1]});
}

std::string huge_names_file() {
    std::string products;
    // 500 names, each a number followed by 100 << 10 = 102,400 'n's, about 51,200,000 bytes in
    // all. The number prefix keeps every name distinct.
    for (int n = 0; n < 500; ++n) {
        products += product_line(std::to_string(n) + std::string(100 << 10, 'n'), "d",
                                 sample_products[0].home, sample_products[0].download);
    }
    return products;
}

std::string huge_address_file() {
    // Here the first product's home address is the part that is about 50 MB long, while its name
    // and description stay short.
    return product_line("Far", "d", "https://a.example/" + std::string(50u << 20, 'a'),
                        sample_products[0].download) +
           lines_of({sample_products[1]});
}

// How long it takes is bench_catalogue_open's to measure.
TEST_F(CatalogueWindow, AFiftyMegabyteFileShowsTheWindow) {
    // Each case gives a label for the trace, the builder of its data file and the number of
    // products the list must then hold.
    const struct {
        const char* shape;
        std::string (*products)();
        int count;
    } cases[] = {{"description", huge_description_file, 2},
                 {"names", huge_names_file, 500},
                 {"address", huge_address_file, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const std::string products = c.products();
        write_data_files(folder_.path(), &sample_pid, &products);

        // open() is not used here, since no keyboard focus is needed; the test only waits for the
        // window to be exposed.
        window_ = std::make_unique<FrmTarnixproducts>(folder_.path());
        window_->show();
        // Allows up to a minute for the window to be mapped and exposed.
        ASSERT_TRUE(wait_until(
            [&] { return window_->windowHandle() && window_->windowHandle()->isExposed(); },
            60000));
        EXPECT_EQ(list()->count(), c.count);
        // The window is dropped before the next case writes its files and builds a new one.
        window_.reset();
    }
}

TEST_F(CatalogueWindow, AHugeDescriptionShowsItsBeginning) {
    const std::string products = huge_description_file();
    open(&sample_pid, &products);
    const QString shown = control<QPlainTextEdit>("Text1")->toPlainText();
    // The 50 MB description is cut to description_shown_limit characters, and the kept part is the
    // start of it.
    EXPECT_EQ(shown.size(), description_shown_limit);
    EXPECT_TRUE(shown.startsWith("Startxxx"));
}

TEST_F(CatalogueWindow, MouseAndKeyboardSelectionShowTheProduct) {
    open_samples();
    click_row(1);
    ASSERT_TRUE(shows_description("Skaters"));
    expect_shown(sample_products[1]);
    // Down from row 1 moves the selection to row 2, and Home then returns it to row 0.
    press_key(Qt::Key_Down);
    ASSERT_TRUE(shows_description("Bells"));
    expect_shown(sample_products[2]);
    press_key(Qt::Key_Home);
    EXPECT_TRUE(shows_description("A globe, with snow"));
}

// Selection looks the product up by its exact, case-sensitive name. Row 2's "Twin" therefore shows
// the first "Twin" at row 0, "twin" shows its own description, and the empty name finds row 3.
TEST_F(CatalogueWindow, FindsTheFirstProductWithExactlyThatName) {
    const std::string products = lines_of({{"Twin", "first twin", "https://a.example/1", "d1"},
                                           {"twin", "lower case", "https://a.example/2", "d2"},
                                           {"Twin", "second twin", "https://a.example/3", "d3"},
                                           {"", "no name", "https://a.example/4", "d4"}});
    open(&sample_pid, &products);
    ASSERT_EQ(list()->count(), 4);
    // A product with an empty name is still listed, as an empty row.
    EXPECT_EQ(list()->item(3)->text(), "");
    click_row(1);
    EXPECT_TRUE(shows_description("lower case"));
    // Down from row 1 reaches row 2, the second "Twin", yet the description shown is that of row
    // 0.
    press_key(Qt::Key_Down);
    EXPECT_TRUE(shows_description("first twin"));
    press_key(Qt::Key_Down);
    EXPECT_TRUE(shows_description("no name"));
}

TEST_F(CatalogueWindow, ButtonsAndDoubleClickOpenTheirAddresses) {
    open_samples();
    const struct {
        const char* button;
        std::string address;
    } cases[] = {
        {"Command2", maker_home + "?PL=" + sample_pid},
        {"Command3", sample_products[0].home + "?PL=" + sample_pid},
        {"Command5", sample_products[0].home + "?PL=" + sample_pid},
        {"Command4", sample_products[0].download},
        {"Command6", sample_products[0].download},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        click_centre(button(c.button));
        expected.push_back(c.address);
        // Waiting for each click's address before the next click keeps the recorded order the same
        // as the order of the buttons.
        ASSERT_TRUE(recorder_->wait_for(expected.size())) << c.button;
    }
    // A double click on row 2 opens that row's home page with the link code.
    click_row(2, 2);
    expected.push_back(sample_products[2].home + "?PL=" + sample_pid);
    ASSERT_TRUE(recorder_->wait_for(expected.size()));
    EXPECT_EQ(recorder_->addresses(), expected);
}

TEST_F(CatalogueWindow, RefusesAddressesThatAreNotWebAddresses) {
    const std::string products =
        lines_of({{"Local", "local", "file:///etc/passwd", "/usr/bin/xterm"}});
    open(&sample_pid, &products);
    // The handler is installed after open(), so only boxes raised by the clicks below are counted.
    record_boxes();
    // The home address uses a file scheme and the download is a plain path. Both are refused, each
    // with one browser error box.
    click_centre(button("Command3"));
    click_centre(button("Command6"));
    expect_browser_errors(2);
    click_centre(button("Command2"));
    // Refused addresses never reach the recorder, so it holds the maker's address alone.
    ASSERT_TRUE(recorder_->wait_for(1));
    EXPECT_EQ(recorder_->addresses(), std::vector<std::string>{maker_home + "?PL=" + sample_pid});
}

// Before any product is shown the product addresses are empty, and an empty
// address is refused like any other that is not a web address.
TEST_F(CatalogueWindow, ProductButtonsOfAnEmptyListReportTheBrowserError) {
    // An empty products file raises no box and lists nothing, so the product addresses stay empty.
    const std::string no_products;
    open(&sample_pid, &no_products);
    record_boxes();
    for (const char* name : {"Command3", "Command4", "Command5", "Command6"})
        click_centre(button(name));
    expect_browser_errors(4);
    EXPECT_TRUE(recorder_->addresses().empty());
}

// An unset optional means that data file is missing. boxes and listed are the expected counts
// after loading, and pid_sent is the code expected after "?PL=" on the maker's address.
struct BrokenData {
    const char* label;
    std::optional<std::string> pid;
    std::optional<std::string> products;
    int boxes;
    int listed;
    std::string pid_sent;
};

// The names P0, P1 and so on are distinct. The addresses "h" and "l" are not web addresses, which
// does not matter because only loading is checked.
std::string many_products(int count) {
    std::string text;
    for (int n = 0; n < count; ++n) text += product_line("P" + std::to_string(n), "d", "h", "l");
    return text;
}

std::string binary_bytes() {
    std::string bytes(3000, '\0');
    // Because 31 is odd, i * 31 + 7 taken modulo 256 runs through all 256 byte values in every 256
    // bytes, zero included.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 + 7);
    return bytes;
}

// gtest calls this to print a parameter, so failure output shows the label instead of data files
// that can be very large.
void PrintTo(const BrokenData& c, std::ostream* os) { *os << c.label; }

// Missing or empty link codes and unreadable product files each give one box and an empty list.
// The 501-product file fails where 500 loaded, and an empty file gives no box. Fields of 65,536
// characters still load as one product.
const BrokenData broken_data[] = {
    {"MissingPid", std::nullopt, three_products, 1, 0, ""},
    {"EmptyPid", "", three_products, 1, 0, ""},
    {"MissingProducts", sample_pid, std::nullopt, 1, 0, sample_pid},
    {"EmptyProducts", sample_pid, "", 0, 0, sample_pid},
    {"FiveHundredAndOne", sample_pid, many_products(501), 1, 0, sample_pid},
    {"TruncatedRecord", sample_pid, three_products + "X,Cut,short", 1, 0, sample_pid},
    {"UnclosedQuote", sample_pid, three_products + "X,\"never closed, 3, 4\r\n5", 1, 0, sample_pid},
    {"Binary", sample_pid, binary_bytes(), 1, 0, sample_pid},
    {"VeryLongFields", sample_pid,
     product_line(std::string(65536, 'N'), std::string(65536, 'D'), "h", "l"), 0, 1, sample_pid},
};

class CatalogueWindowData : public CatalogueWindow,
                            public testing::WithParamInterface<BrokenData> {};

TEST_P(CatalogueWindowData, ShowsTheOneMessageWhereDueAndKeepsTheHomePageButton) {
    const BrokenData& c = GetParam();
    record_boxes();
    // An unset optional becomes nullptr, which open() takes to mean the file is missing.
    open(c.pid ? &*c.pid : nullptr, c.products ? &*c.products : nullptr);
    // record_boxes ran before open(), so the count includes every box raised while loading, and
    // each must be the file error.
    ASSERT_EQ(static_cast<int>(boxes_.size()), c.boxes);
    for (const auto& box : boxes_) {
        EXPECT_EQ(box.title, "File I/O Error");
        EXPECT_EQ(box.text, "Error reading product data file.");
        EXPECT_EQ(box.icon, platform::MessageIcon::None);
    }
    EXPECT_EQ(list()->count(), c.listed);
    if (c.listed == 0) {
        EXPECT_TRUE(control<QLineEdit>("Text2")->text().isEmpty());
    }
    // The maker's home-page button keeps working whatever happened to the data. With no readable
    // code, the address ends in "?PL=".
    click_centre(button("Command2"));
    ASSERT_TRUE(recorder_->wait_for(1));
    EXPECT_EQ(recorder_->addresses(), std::vector<std::string>{maker_home + "?PL=" + c.pid_sent});
}

INSTANTIATE_TEST_SUITE_P(Cases, CatalogueWindowData, testing::ValuesIn(broken_data),
                         [](const auto& info) { return std::string(info.param.label); });

// A letter that several buttons share moves the focus among them; a letter
// of its own presses the button.
TEST_F(CatalogueWindow, AccessKeysFocusSharedLettersAndPressUniqueOnes) {
    open_samples();
    // Collects the focused control after each Alt press into a set. Three presses of Alt+L must
    // visit three different buttons, whatever order they come in.
    const auto focused_by = [&](Qt::Key key, int presses) {
        std::set<QString> names;
        for (int i = 0; i < presses; ++i) {
            press_key(key, Qt::AltModifier);
            names.insert(QApplication::focusWidget()->objectName());
        }
        return names;
    };
    // L is shared by Command2 to Command4 and G by Command5 and Command6. Cycling the focus among
    // them presses none of them, so nothing is opened.
    EXPECT_EQ(focused_by(Qt::Key_L, 3), (std::set<QString>{"Command2", "Command3", "Command4"}));
    EXPECT_EQ(focused_by(Qt::Key_G, 2), (std::set<QString>{"Command5", "Command6"}));
    EXPECT_TRUE(recorder_->addresses().empty());
    // E belongs to one button only, so Alt+E presses it, and the window hides.
    press_key(Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(wait_until([&] { return !window_->isVisible(); }));
}

TEST_F(CatalogueWindow, TabOrderRunsThroughTheButtonsThenTheListAndTheBoxes) {
    open_samples();
    ASSERT_TRUE(wait_until([] { return QApplication::focusWidget() != nullptr; }));
    std::vector<QString> order{QApplication::focusWidget()->objectName()};
    // Ten presses of Tab from the starting focus give eleven names, ending back at Command2 once
    // the order wraps.
    for (int i = 0; i < 10; ++i) {
        const QWidget* before = QApplication::focusWidget();
        press_key(Qt::Key_Tab);
        // The result of the wait is not checked. A Tab that leaves the focus in place records the
        // same name again, and the comparison below then fails.
        wait_until([&] { return QApplication::focusWidget() != before; }, 2000);
        order.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(order,
              (std::vector<QString>{"Command2", "Command3", "Command4", "Command1", "Command5",
                                    "Command6", "List1", "Text1", "Text2", "Text3", "Command2"}));
}

TEST_F(CatalogueWindow, HasItsCaptionSizeTipsAndNoMinimiseOrMaximise) {
    auto& window = open_samples();
    EXPECT_EQ(window.windowTitle(), "Tarnix Software Product Information - Visit Us On The Web!");
    EXPECT_EQ(window.size(), QSize(451, 365));  // 6765 by 5475 twips at 96 dots per inch
    // Neither a minimise nor a maximise button hint may be set on the window.
    EXPECT_FALSE(window.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(button("Command4")->text(),
              "&Launch Your Browser To The Download Link Of The Selected  Program");
    EXPECT_EQ(button("Command5")->toolTip(),
              " Click here to launch your browser to the home page of the selected program ");
    EXPECT_EQ(button("Command6")->toolTip(),
              " Click here to launch your browser to the download link for the selected program ");
    EXPECT_TRUE(control<QLineEdit>("Text2")->isReadOnly());
    EXPECT_TRUE(control<QLineEdit>("Text3")->isReadOnly());
    // The description box stays editable, while both address boxes are read-only.
    EXPECT_FALSE(control<QPlainTextEdit>("Text1")->isReadOnly());
    EXPECT_DOUBLE_EQ(button("Command1")->font().pointSizeF(), 8.25);
    EXPECT_TRUE(control<QWidget>("Label1")->font().bold());
    EXPECT_FALSE(control<QWidget>("Label3")->font().bold());
}

}  // namespace
}  // namespace tarnix::test
