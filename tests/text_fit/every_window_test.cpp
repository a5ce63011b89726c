// Every window and message box of both programs shows each caption whole in
// its box, with the fonts and at the screen factor this run has (the suite
// runs it at 96 and at 144 dots per inch), and the focus mark on the push
// button with the focus, on that one only. Each message box is raised the
// way a user meets it, then built and shown as the real one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <memory>

#include "catalogue/window/frm_tarnixproducts.h"
#include "platform/desktop/file_boxes.h"
#include "platform/desktop/message_box.h"
#include "saver/dialogs/frm_about.h"
#include "saver/dialogs/frm_audio.h"
#include "saver/dialogs/frm_captions.h"
#include "saver/dialogs/frm_configuration.h"
#include "saver/dialogs/frm_newpassword.h"
#include "saver/dialogs/frm_options.h"
#include "saver/dialogs/graphical_button.h"
#include "saver/dialogs/system_info.h"
#include "saver/scene/frm_checkpassword.h"
#include "saver/settings/list_files.h"
#include "saver/settings/product_names.h"
#include "saver/settings/settings.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/focus_mark.h"
#include "tests/support/program_runner.h"
#include "tests/text_fit/text_fit.h"

namespace corvala::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Pumps events for up to 5000 ms until the native window exists and the window system has exposed
// it; windowHandle() is checked first because it is null until the native window is made, and the
// captions and focus grabs that follow are taken from the window as shown.
void show_exposed(QWidget& window) {
    window.show();
    test::pump_until([&] { return window.windowHandle() && window.windowHandle()->isExposed(); },
                     5000);
}

// Collects the buttons shown within the window that are QPushButton or GraphicalButton, so check
// boxes and other QAbstractButton kinds are left out of the focus check.
std::vector<QAbstractButton*> push_buttons(const QWidget& window) {
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&window) &&
            (qobject_cast<QPushButton*>(button) || dynamic_cast<GraphicalButton*>(button)))
            buttons.push_back(button);
    }
    return buttons;
}

// Each push button takes the focus in turn.
void expect_focus_marks(QWidget& window) {
    // setFocus only gives a widget the focus it paints while its window is active, so the window
    // is activated and must report active before any button is tried.
    window.activateWindow();
    ASSERT_TRUE(test::pump_until([&] { return window.isActiveWindow(); }, 5000));
    const std::vector<QAbstractButton*> buttons = push_buttons(window);
    // Every button is grabbed once for each button that takes the focus, so with OK and Cancel
    // there are four grabs, and only the two where the grabbed button holds the focus may show a
    // mark.
    for (QAbstractButton* focused : buttons) {
        focused->setFocus();
        for (QAbstractButton* button : buttons) {
            EXPECT_EQ(shows_focus_mark(button->grab().toImage()), button == focused)
                << button->text().toStdString() << " with the focus on "
                << focused->text().toStdString();
        }
    }
}

// Shows the window before measuring so the layout and style geometry are final; the trace tags
// each failure with the window title, and checked > 0 keeps a window whose captions went
// unrecognised from passing with nothing measured.
void expect_whole_captions_and_focus_marks(QWidget& window) {
    show_exposed(window);
    SCOPED_TRACE(window.windowTitle().toStdString());
    const TextFit fit = check_captions(window);
    EXPECT_GT(fit.checked, 0);
    EXPECT_THAT(fit.cut_off, IsEmpty());
    expect_focus_marks(window);
}

// Replaces the message-box handler, so each message the code under test raises is built as the
// real QMessageBox, checked for whole captions, focus marks and icon-free buttons, then answered
// Ok without waiting for a user.
class EveryWindow : public DialogTest {
  protected:
    EveryWindow() {
        // The box lives only for this call through its unique_ptr; the handler captures this, so
        // it records into this fixture's box_titles.
        platform::set_message_box_handler([this](const platform::MessageRequest& request) {
            const std::unique_ptr<QMessageBox> box = platform::make_message_box(nullptr, request);
            expect_whole_captions_and_focus_marks(*box);
            for (const QAbstractButton* button : box->buttons())
                EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
            box_titles.push_back(request.title);
            return platform::MessageResult::Ok;
        });
    }

    // QAbstractButton::click emits clicked at once, so any message the button raises has gone
    // through the handler by the time this returns.
    static void click(QWidget& window, const char* name) {
        child<QAbstractButton>(window, name)->click();
    }

    // Titles of the message boxes raised, in the order they were raised, for the tests to compare.
    std::vector<std::string> box_titles;
};

TEST_F(EveryWindow, ConfigurationWindowAndItsMessage) {
    FrmConfiguration window(held_, lists_, environment_, shows_, [] {});
    expect_whole_captions_and_focus_marks(window);
    click(window, "Command3");  // no catalogue program in the installation folder
    EXPECT_THAT(box_titles, ElementsAre("Error!"));
    window.hide();
}

// PATH is saved and restored around the browser click, so later code finds programs again; the
// first title comes from cmdSysInfo and the second from Command1.
TEST_F(EveryWindow, AboutBoxAndItsMessages) {
    FrmAbout about(environment_, nullptr);
    expect_whole_captions_and_focus_marks(about);
    click(about, "cmdSysInfo");  // no system information tool registered
    const std::string path = std::getenv("PATH");
    ::unsetenv("BROWSER");
    ::setenv("PATH", home_.root().c_str(), 1);  // and no browser to be found
    click(about, "Command1");
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_THAT(box_titles, ElementsAre(application_title, "Error!"));
}

TEST_F(EveryWindow, OptionsDialog) {
    FrmOptions options(held_, lists_, environment_, nullptr);
    expect_whole_captions_and_focus_marks(options);
}

// Clicks the add button at most caption_limit + 1 times and stops at the first message, so the box
// comes from the limit on captions whatever the list held before.
TEST_F(EveryWindow, CaptionEditorAndItsMessage) {
    FrmCaptions editor(lists_, environment_, nullptr);
    expect_whole_captions_and_focus_marks(editor);
    child<QLineEdit>(editor, "Text1")->setText("A caption");
    for (int i = 0; i <= caption_limit && box_titles.empty(); ++i) click(editor, "Command2");
    EXPECT_THAT(box_titles, ElementsAre(product_name));
}

// The audio list is filled with audio_limit copies of one file so Command2 meets a full list, and
// the gone folder is made so the folder list shows it, then removed before its entry is clicked so
// reading it fails.
TEST_F(EveryWindow, AudioEditorAndItsMessage) {
    const std::string folder = home_.root() + "/music";
    std::filesystem::create_directories(folder + "/gone");
    std::ofstream(folder + "/tune.wav") << "RIFF and some more bytes";
    ASSERT_TRUE(save_audio_list(lists_, environment_,
                                std::vector<std::string>(audio_limit, folder + "/tune.wav"))
                    .ok());
    environment_.audio_browse_path = folder + "/";
    FrmAudio editor(lists_, environment_, nullptr);
    expect_whole_captions_and_focus_marks(editor);
    click(editor, "Command2");  // the list is full
    auto* folders = child<platform::FolderListBox>(editor, "Dir1");
    std::filesystem::remove(folder + "/gone");
    emit folders->entry_clicked(folders->count() - 1);  // a folder that cannot be read
    EXPECT_THAT(box_titles, ElementsAre("Screen Saver Audio Files", "Screen Saver Audio Files"));
}

// Three entries, each expected to raise one message: two passwords that differ, 31 characters, and
// a non-ASCII character; the titles are checked in that order.
TEST_F(EveryWindow, ChangePasswordDialogAndItsMessages) {
    FrmNewPassword dialog(held_, environment_, nullptr);
    expect_whole_captions_and_focus_marks(dialog);
    auto enter = [&](const QString& first, const QString& second) {
        child<QLineEdit>(dialog, "NewPassword")->setText(first);
        child<QLineEdit>(dialog, "NewPassword2")->setText(second);
        click(dialog, "OK");
    };
    enter("one", "two");
    enter(QString(31, 'a'), QString(31, 'a'));
    enter(QStringLiteral("\u2603"), QStringLiteral("\u2603"));
    EXPECT_THAT(box_titles, ElementsAre("Microsoft Windows", "Change Password", "Change Password"));
}

// Made with new and ended through unload() rather than living on the stack.
TEST_F(EveryWindow, PasswordPromptAndItsMessage) {
    held_.password = "right";
    auto* prompt = new FrmCheckPassword(held_, run_);
    expect_whole_captions_and_focus_marks(*prompt);
    prompt->text_box().setText("wrong");
    prompt->ok_button().click();
    EXPECT_THAT(box_titles, ElementsAre("Passwords"));
    prompt->unload();
}

// Calls message_box directly, which goes through the fixture's handler like any message the
// programs raise.
TEST_F(EveryWindow, StartUpMessage) {
    platform::message_box(nullptr, {std::string(product_name), missing_install_path_message()});
    EXPECT_THAT(box_titles, ElementsAre(product_name));
}

TEST_F(EveryWindow, CatalogueWindow) {
    tarnix::FrmTarnixproducts window(TARNIX_DATA_DIR);
    expect_whole_captions_and_focus_marks(window);
}

// The window is never shown here: the File I/O Error comes while it is built from a folder without
// its product file, and Error! comes from the click.
TEST_F(EveryWindow, CatalogueMessages) {
    const std::string empty_folder = home_.root() + "/no-data";
    std::filesystem::create_directories(empty_folder);
    tarnix::FrmTarnixproducts window(empty_folder);  // no product file
    click(window, "Command3");                       // no address to open
    EXPECT_THAT(box_titles, ElementsAre("File I/O Error", "Error!"));
}

}  // namespace
}  // namespace corvala::test
