// The caption editor: add by button and by Enter, remove, cancel, save, and
// the 100-caption limit.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/core/file_io.h"
#include "saver/dialogs/frm_captions.h"
#include "saver/settings/list_files.h"
#include "saver/settings/shared_state.h"
#include "tests/dialogs/dialog_fixture.h"

namespace corvala::test {
namespace {

std::vector<std::string> list_of(const FrmCaptions& dialog) {
    std::vector<std::string> entries;
    auto* list = child<QListWidget>(dialog, "List1");
    for (int i = 0; i < list->count(); ++i) entries.push_back(list->item(i)->text().toStdString());
    return entries;
}

std::string caption_file() { return platform::read_whole_file(caption_file_path()).value_or(""); }

const std::vector<std::string> first_run_captions = {
    "Welcome To Corvala Screen Saver!",
    "You can adjust the frame rate and how often to have it snow."};

class CaptionEditor : public DialogTest {};

TEST_F(CaptionEditor, EnterAddsTheTypedCaptionAndKeepsIt) {
    FrmCaptions dialog(nullptr);
    EXPECT_EQ(list_of(dialog), first_run_captions);
    show_with_keyboard(dialog);
    xdotool("key Tab");  // from the list to the text box
    xdotool("type --delay 20 'Snow, at last'");
    xdotool("key Return");
    auto* text = child<QLineEdit>(dialog, "Text1");
    EXPECT_EQ(text->text(), "Snow, at last");
    xdotool("key Return");
    auto expected = first_run_captions;
    expected.insert(expected.end(), {"Snow, at last", "Snow, at last"});
    EXPECT_EQ(list_of(dialog), expected);
    EXPECT_TRUE(dialog.isVisible());

    // Alt+E is "Save And Exit": the file holds the list, commas included.
    xdotool("key alt+e");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(shared().captions, expected);
    EXPECT_EQ(read_caption_entries(caption_file_path()), expected);
}

TEST_F(CaptionEditor, AddRemoveAndCancel) {
    const std::string before = caption_file();
    FrmCaptions dialog(nullptr);
    auto* add = child<QPushButton>(dialog, "Command2");
    auto* remove = child<QPushButton>(dialog, "Command4");
    auto* list = child<QListWidget>(dialog, "List1");

    add->click();  // empty text: nothing
    child<QLineEdit>(dialog, "Text1")->setText("   ");
    add->click();  // blanks only: added as they stand
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), "   ");

    list->clearSelection();
    remove->click();  // nothing selected: nothing removed
    EXPECT_EQ(list->count(), 3);
    list->item(0)->setSelected(true);
    remove->click();
    EXPECT_EQ(list_of(dialog), (std::vector<std::string>{first_run_captions[1], "   "}));

    child<QPushButton>(dialog, "Command3")->click();
    EXPECT_EQ(caption_file(), before);
    EXPECT_EQ(shared().captions, first_run_captions);
    FrmCaptions reopened(nullptr);
    EXPECT_EQ(list_of(reopened), first_run_captions);
}

// A removal leaves nothing selected, so pressing the button again removes
// nothing more.
TEST_F(CaptionEditor, RemovingLeavesNothingSelected) {
    FrmCaptions dialog(nullptr);
    show_with_keyboard(dialog);
    auto* list = child<QListWidget>(dialog, "List1");
    const QPoint first =
        list->viewport()->mapToGlobal(list->visualItemRect(list->item(0)).center());
    xdotool("mousemove --sync " + std::to_string(first.x()) + " " + std::to_string(first.y()) +
            " click 1");
    ASSERT_TRUE(list->item(0)->isSelected());
    xdotool("key alt+r");
    EXPECT_EQ(list_of(dialog), std::vector<std::string>{first_run_captions[1]});
    EXPECT_TRUE(list->selectedItems().isEmpty());
    xdotool("key alt+r");
    EXPECT_EQ(list_of(dialog), std::vector<std::string>{first_run_captions[1]});
}

TEST_F(CaptionEditor, SavingAnEmptyListWritesAnEmptyFile) {
    FrmCaptions dialog(nullptr);
    child<QListWidget>(dialog, "List1")->clear();
    child<QPushButton>(dialog, "Command1")->click();
    EXPECT_TRUE(shared().captions.empty());
    EXPECT_EQ(caption_file(), "");
}

TEST_F(CaptionEditor, HoldsAtMostOneHundredCaptions) {
    std::vector<std::string> hundred;
    for (int i = 1; i <= 100; ++i) hundred.push_back("Caption " + std::to_string(i));
    ASSERT_TRUE(write_list_file(caption_file_path(), hundred, 100).ok());
    FrmCaptions dialog(nullptr);
    ASSERT_EQ(list_of(dialog), hundred);

    child<QLineEdit>(dialog, "Text1")->setText("One too many");
    child<QPushButton>(dialog, "Command2")->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Corvala Screen Saver");
    EXPECT_EQ(list_of(dialog), hundred);

    child<QPushButton>(dialog, "Command1")->click();
    EXPECT_EQ(shared().captions.size(), 100u);
    EXPECT_EQ(read_caption_entries(caption_file_path()), hundred);
}

}  // namespace
}  // namespace corvala::test
