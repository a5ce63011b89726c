// Every control of every settings window against its table: place and size
// in twips (15 to the pixel here), caption, tip and tab order, and the
// control that has the focus when the window opens.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>
#include <memory>

#include "saver/dialogs/frm_about.h"
#include "saver/dialogs/frm_captions.h"
#include "saver/dialogs/frm_configuration.h"
#include "saver/dialogs/frm_newpassword.h"
#include "saver/dialogs/frm_options.h"
#include "tests/dialogs/dialog_fixture.h"

namespace corvala::test {
namespace {

// One row of a window table: the control's object name, its expected caption and tool tip, and its
// rectangle in twips relative to its parent widget.
struct Control {
    const char* name;
    const char* caption;  // nullptr: not checked
    const char* tip;      // "" : none
    // Twips, converted by pixels() before being compared with geometry(), which is also relative
    // to the parent.
    int left, top, width, height;
};

// The expected title, client size, controls and tab order of one window, which check_window
// compares against the live window.
struct WindowTable {
    const char* title;
    int client_width, client_height;  // 0: not given
    std::vector<Control> controls;
    // Only the listed controls are checked, in this order, starting from the first.
    std::vector<const char*> tab_order;  // the first has the focus at opening
};

// Divides by 15 and rounds to the nearest pixel, e.g. 2250 twips gives 150 px, 195 gives 13, and
// 4155 gives 277.
int pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// Only buttons, labels and group boxes have a caption here. Any other widget yields an empty
// string, so table rows for such widgets pass nullptr to skip the caption check.
QString caption_of(const QWidget& w) {
    if (auto* button = qobject_cast<const QAbstractButton*>(&w)) return button->text();
    if (auto* label = qobject_cast<const QLabel*>(&w)) return label->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(&w)) return frame->title();
    return {};
}

// Names of the focusable controls in tab order, starting at `first`.
std::vector<std::string> tab_sequence(QWidget* first, std::size_t count) {
    // Walks Qt's focus chain forward from first. It stops after count names or on returning to
    // first, so a chain shorter than the table yields fewer names and the comparison fails.
    std::vector<std::string> names;
    QWidget* w = first;
    do {
        // Unnamed widgets and widgets without Tab focus are skipped, so only named controls a user
        // can tab to are counted.
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
            names.push_back(w->objectName().toStdString());
        w = w->nextInFocusChain();
    } while (w != first && names.size() < count);
    return names;
}

// Compares the title, the client size when one is given, and each listed control's geometry,
// caption and tip. A control that cannot be found is reported by child() and skipped. Finally, the
// first tab_order entry must hold the focus, and the focus chain from it must match the table.
void check_window(QWidget& window, const WindowTable& table) {
    EXPECT_EQ(window.windowTitle().toStdString(), table.title);
    if (table.client_width) {
        // Client size, e.g. 7500 x 5625 twips gives 500 x 375 pixels.
        EXPECT_EQ(window.size(), QSize(pixels(table.client_width), pixels(table.client_height)));
    }
    for (const Control& c : table.controls) {
        // Tags every failure inside this loop with the control's name.
        SCOPED_TRACE(c.name);
        auto* w = child<QWidget>(window, c.name);
        if (!w) continue;
        EXPECT_EQ(w->geometry(),
                  QRect(pixels(c.left), pixels(c.top), pixels(c.width), pixels(c.height)));
        if (c.caption) {
            EXPECT_EQ(caption_of(*w).toStdString(), c.caption);
        }
        // The tip is always compared, so an empty string in the table means the control must have
        // no tool tip.
        EXPECT_EQ(w->toolTip().toStdString(), c.tip);
    }
    auto* first = child<QWidget>(window, table.tab_order.front());
    // Stops here when the first control is missing, so the focus and tab checks never run on a
    // null pointer.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(window.focusWidget(), first);
    std::vector<std::string> expected(table.tab_order.begin(), table.tab_order.end());
    EXPECT_EQ(tab_sequence(first, expected.size()), expected);
}

class DialogLayout : public DialogTest {};

// Image1 spans the whole client area at 0,0, behind the five buttons. Its caption is not checked.
TEST_F(DialogLayout, ConfigurationWindow) {
    FrmConfiguration window(held_, lists_, environment_, shows_, [] {});
    window.show_window();
    check_window(
        window,
        {"Corvala Screen Saver Configuration",
         7500,
         5625,
         {
             {"Command3", "&Tarnix Products",
              " Click here to learn about other Tarnix Software products ", 2610, 240, 2250, 300},
             {"Command2", "&About", " Click here to learn more about this screen saver ", 5070, 240,
              2250, 300},
             {"Command7", "&Options", " Click here to change the settings for this screen saver ",
              1110, 4620, 1680, 300},
             {"Command6", "&Preview", " Click here to preview the screen saver! ", 2910, 4620, 1680,
              300},
             {"Command4", "&Exit", " Click here to exit ", 4710, 4620, 1680, 300},
             {"Image1", nullptr, "", 0, 0, 7500, 5625},
         },
         {"Command3", "Command2", "Command7", "Command6", "Command4"}});
    // None of the push buttons may be the default button.
    for (auto* button : window.findChildren<QPushButton*>()) EXPECT_FALSE(button->isDefault());
    window.hide();
}

// Slider rows hold coordinates inside their frames, which is why all five share left 840 while the
// frames themselves sit at different tops.
TEST_F(DialogLayout, OptionsDialog) {
    FrmOptions dialog(held_, lists_, environment_, nullptr);
    check_window(
        dialog,
        {"Screen Saver Options",
         4800,
         4155,
         {
             {"Frame1", "How Long To Display Each Scene", "", 90, 60, 2835, 645},
             {"Frame2", "Frequency Of Snow", "", 90, 720, 2835, 645},
             {"Frame3", "Frequency Of Captions", "", 90, 1380, 2835, 645},
             {"Frame4", "Frequency Of Audio Files", "", 90, 2040, 2835, 645},
             {"Frame5", "Animation Frame Rate", "", 90, 2700, 2835, 645},
             {"HScroll1", nullptr, "", 840, 270, 1230, 255},
             {"HScroll4", nullptr, "", 840, 270, 1230, 255},
             {"HScroll3", nullptr, "", 840, 240, 1230, 255},
             {"HScroll2", nullptr, "", 840, 270, 1230, 255},
             {"HScroll5", nullptr, "", 840, 270, 1230, 255},
             {"Check2", "Display &Time",
              " Place a check here to display the time of day during the screen saver ", 90, 3510,
              1215, 255},
             {"Check3", "&Display Captions",
              " Place a check here to display any captions that are available during the screen "
              "saver ",
              1440, 3510, 1485, 255},
             {"Check1", "Play &Audio",
              " Place a check here to turn on any audio available during the screen saver ", 90,
              3780, 1095, 255},
             {"Check4", "Save As &Wallpaper",
              " Place a check here to save a screen copy of the screen saver as wall paper when "
              "the screen saver exits ",
              1230, 3780, 1695, 255},
             {"Command8", "&Edit Audio Files",
              " Click here to edit the list of audio files that will play during the screen "
              "saver ",
              3060, 150, 1635, 800},
             {"Command7", "Edit &Captions",
              " Click here to edit the list of captions that will be displayed during the screen "
              "saver ",
              3060, 1110, 1635, 800},
             {"Command2", "&Password", " Click here to change the password for this screen saver ",
              3060, 2040, 1635, 800},
             {"Command1", "&Ok", " Click here to exit this menu ", 3060, 3240, 1635, 800},
         },
         {"HScroll1", "HScroll4", "HScroll3", "HScroll2", "HScroll5", "Check2", "Check3", "Check1",
          "Check4", "Command8", "Command7", "Command2", "Command1"}});

    // Each slider must run from 1 to its maximum, with both the arrow step and the page step set
    // to 1.
    struct Range {
        const char* name;
        int maximum;
    };
    for (const Range& r : {Range{"HScroll1", 20}, Range{"HScroll4", 20}, Range{"HScroll3", 20},
                           Range{"HScroll2", 60}, Range{"HScroll5", 40}}) {
        SCOPED_TRACE(r.name);
        auto* slider = child<QScrollBar>(dialog, r.name);
        EXPECT_EQ(slider->orientation(), Qt::Horizontal);
        EXPECT_EQ(slider->minimum(), 1);
        EXPECT_EQ(slider->maximum(), r.maximum);
        EXPECT_EQ(slider->singleStep(), 1);
        EXPECT_EQ(slider->pageStep(), 1);
    }
    // The end labels of each frame, left then right, beside the slider.
    const std::vector<std::pair<const char*, std::pair<const char*, const char*>>> ends = {
        {"Frame1", {"Shorter", "Longer"}},
        {"Frame2", {"Less", "More"}},
        {"Frame3", {"More", "Less"}},
        {"Frame4", {"More", "Less"}},
        {"Frame5", {"Faster", "Slower"}}};
    // For each frame, the two end labels are ordered by x so the check does not depend on creation
    // order. The left label is right-aligned and must end before the slider starts; the right
    // label must start after the slider ends.
    for (const auto& [frame_name, texts] : ends) {
        SCOPED_TRACE(frame_name);
        auto* frame = child<QGroupBox>(dialog, frame_name);
        auto labels = frame->findChildren<QLabel*>();
        // ASSERT so labels[0] and labels[1] are never read when a frame holds fewer labels.
        ASSERT_EQ(labels.size(), 2);
        std::sort(labels.begin(), labels.end(),
                  [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
        const QRect slider = frame->findChild<QScrollBar*>()->geometry();
        EXPECT_EQ(labels[0]->text().toStdString(), texts.first);
        EXPECT_EQ(labels[1]->text().toStdString(), texts.second);
        EXPECT_TRUE(labels[0]->alignment() & Qt::AlignRight);
        EXPECT_LT(labels[0]->geometry().right(), slider.left());
        EXPECT_GT(labels[1]->geometry().left(), slider.right());
        // 195 twips, which is 13 px at 15 twips per pixel.
        EXPECT_EQ(labels[0]->height(), pixels(195));
    }
}

// List1 and Text1 pass nullptr, since a list or a line edit has no caption for caption_of to read.
TEST_F(DialogLayout, CaptionEditor) {
    FrmCaptions dialog(lists_, environment_, nullptr);
    check_window(
        dialog,
        {"Edit Screen Saver Captions",
         6705,
         3930,
         {
             {"List1", nullptr,
              " This is the list of captions that will be randomly displayed during the screen "
              "saver ",
              60, 90, 6585, 2790},
             {"Text1", nullptr, " Enter a new caption here ", 60, 2970, 5745, 315},
             {"Command2", "&Add", " Adds the entered text into the caption list ", 5880, 2970, 735,
              315},
             {"Command4", "&Remove Selected Caption", " Remove currently selected caption ", 60,
              3420, 2265, 400},
             {"Command3", "&Cancel", " Exit without saving any changes ", 3750, 3420, 1335, 400},
             {"Command1", "Save And &Exit", " Save any changes and exit ", 5280, 3420, 1335, 400},
         },
         {"List1", "Text1", "Command2", "Command4", "Command3", "Command1"}});
}

TEST_F(DialogLayout, ChangePasswordDialog) {
    FrmNewPassword dialog(held_, environment_, nullptr);
    check_window(
        dialog, {"Change  Password",
                 5265,
                 1545,
                 {
                     {"Label1", "Change password for Corvala Screen Saver", "", 60, 135, 3840, 240},
                     {"Label2", "New Password:", "", 180, 630, 1110, 195},
                     {"NewPassword", nullptr, "", 1980, 630, 1605, 330},
                     {"Label3", "Confirm new password:", "", 180, 1080, 1635, 195},
                     {"NewPassword2", nullptr, "", 1980, 1080, 1605, 315},
                     {"OK", "OK", "", 4050, 180, 1095, 330},
                     {"Cancel", "Cancel", "", 4050, 585, 1095, 330},
                 },
                 {"NewPassword", "NewPassword2", "OK", "Cancel"}});
    // With neither flag set, no button becomes the default, not even while it holds the focus.
    for (auto* button : dialog.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
    }
    // The dialog's font is bold, but Label2 must have been set back to a normal weight.
    EXPECT_TRUE(dialog.font().bold());
    EXPECT_FALSE(child<QLabel>(dialog, "Label2")->font().bold());
}

// At 120 dots per inch (12 twips per pixel) every value is converted on its
// own and rounded to the nearest pixel.
TEST_F(DialogLayout, FollowsTheScreenFactor) {
    // The factor is read from environment_ when the dialog is built, so it must be set before
    // construction.
    environment_.twips_per_pixel_x = 12;
    environment_.twips_per_pixel_y = 12;
    FrmNewPassword dialog(held_, environment_, nullptr);
    // 5265/12 = 438.75 rounds to 439, and 1545/12 = 128.75 rounds to 129.
    EXPECT_EQ(dialog.size(), QSize(439, 129));  // 5265 x 1545 twips
    // From 1980, 630, 1605 and 330 twips: 165, 52.5 rounds to 53, 133.75 rounds to 134, and 27.5
    // rounds to 28.
    EXPECT_EQ(child<QWidget>(dialog, "NewPassword")->geometry(), QRect(165, 53, 134, 28));
}

// The control list is empty, so check_window checks only the title, the size and the tab order.
// Captions and tips are checked by the loop below, without geometry.
TEST_F(DialogLayout, AboutBox) {
    FrmAbout dialog(environment_, nullptr);
    check_window(
        dialog,
        {"About Corvala Screen Saver", 6390, 4740, {}, {"Command1", "cmdOK", "cmdSysInfo"}});
    struct Text {
        const char* name;
        const char* caption;
        const char* tip;
    };
    for (const Text& t :
         {Text{"lblTitle", "Corvala Screen Saver", ""}, Text{"lblVersion", "Version 3.0.0", ""},
          Text{"Command1", "&Click here to visit the Tarnix Software website on the internet.",
               "Visit The Tarnix Software Website For The Latest Screen Savers And Multimedia "
               "Tools!"},
          Text{"cmdOK", "&OK", ""}, Text{"cmdSysInfo", "&System Info...", ""}}) {
        SCOPED_TRACE(t.name);
        auto* w = child<QWidget>(dialog, t.name);
        EXPECT_EQ(caption_of(*w).toStdString(), t.caption);
        EXPECT_EQ(w->toolTip().toStdString(), t.tip);
    }
    EXPECT_TRUE(child<QPushButton>(dialog, "cmdOK")->isDefault());
    // Exact float comparisons hold because 13.5 and 18.0 are exactly representable.
    EXPECT_EQ(child<QLabel>(dialog, "lblTitle")->font().pointSizeF(), 13.5);
    EXPECT_EQ(child<QLabel>(dialog, "lblVersion")->font().pointSizeF(), 18.0);
    // Image1 is a label that must carry a loaded picture.
    EXPECT_FALSE(child<QLabel>(dialog, "Image1")->pixmap().isNull());
}

}  // namespace
}  // namespace corvala::test
