// The caption editor: add by button and by Enter, the list's moving keys,
// remove, cancel, save, the 100-caption limit, and a longer list kept whole.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/core/file_io.h"
#include "saver/dialogs/frm_captions.h"
#include "saver/settings/list_files.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/widget_input.h"

namespace corvala::test {
namespace {

// Reads the list's items from top to bottom, as UTF-8 text.
std::vector<std::string> list_of(const FrmCaptions& dialog) {
    std::vector<std::string> entries;
    auto* list = child<QListWidget>(dialog, "List1");
    for (int i = 0; i < list->count(); ++i) entries.push_back(list->item(i)->text().toStdString());
    return entries;
}

// The editor shows these captions when it opens over this fixture's environment with no caption
// list written beforehand, and saves them back unchanged when nothing is edited.
const std::vector<std::string> first_run_captions = {
    "Welcome To Corvala Screen Saver!",
    "You can adjust the frame rate and how often to have it snow."};

class CaptionEditor : public DialogTest {
  protected:
    std::string caption_file() const {
        // A missing file reads as empty text.
        return platform::read_whole_file(caption_file_path(environment_)).value_or("");
    }
};

TEST_F(CaptionEditor, EnterAddsTheTypedCaptionAndKeepsIt) {
    FrmCaptions dialog(lists_, environment_, nullptr);
    EXPECT_EQ(list_of(dialog), first_run_captions);
    show_with_keyboard(dialog);
    press_key(Qt::Key_Tab);  // from the list to the text box
    type_keys("Snow, at last");
    // The first Enter adds the caption and leaves the typed text in the box, so the second Enter
    // adds the same caption again. Duplicates are kept.
    press_key(Qt::Key_Return);
    auto* text = child<QLineEdit>(dialog, "Text1");
    EXPECT_EQ(text->text(), "Snow, at last");
    press_key(Qt::Key_Return);
    auto expected = first_run_captions;
    expected.insert(expected.end(), {"Snow, at last", "Snow, at last"});
    EXPECT_EQ(list_of(dialog), expected);
    // Enter adds a caption without closing the editor.
    EXPECT_TRUE(dialog.isVisible());

    // Alt+E is "Save And Exit": the file holds the list, commas included.
    ASSERT_TRUE(press_access_key(*child<QPushButton>(dialog, "Command1"), Qt::Key_E));
    EXPECT_FALSE(dialog.isVisible());
    // Saving updates both the shared lists_ and the caption file with the same entries.
    EXPECT_EQ(lists_.captions, expected);
    EXPECT_EQ(read_list_file(caption_file_path(environment_)), expected);
}

TEST_F(CaptionEditor, AddRemoveAndCancel) {
    const std::string before = caption_file();
    FrmCaptions dialog(lists_, environment_, nullptr);
    auto* add = child<QPushButton>(dialog, "Command2");
    auto* remove = child<QPushButton>(dialog, "Command4");
    auto* list = child<QListWidget>(dialog, "List1");

    add->click();  // empty text: nothing
    child<QLineEdit>(dialog, "Text1")->setText("   ");
    add->click();  // blanks only: added as they stand
    // Two first-run captions plus the blank one make three.
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), "   ");

    list->clearSelection();
    remove->click();  // nothing selected: nothing removed
    EXPECT_EQ(list->count(), 3);
    list->item(0)->setSelected(true);
    remove->click();
    EXPECT_EQ(list_of(dialog), (std::vector<std::string>{first_run_captions[1], "   "}));

    child<QPushButton>(dialog, "Command3")->click();
    // Cancel writes nothing and leaves lists_ as it was. A new editor therefore reads the
    // first-run captions again.
    EXPECT_EQ(caption_file(), before);
    EXPECT_EQ(lists_.captions, first_run_captions);
    FrmCaptions reopened(lists_, environment_, nullptr);
    EXPECT_EQ(list_of(reopened), first_run_captions);
}

// A removal leaves nothing selected, so pressing the button again removes
// nothing more.
TEST_F(CaptionEditor, RemovingLeavesNothingSelected) {
    FrmCaptions dialog(lists_, environment_, nullptr);
    show_with_keyboard(dialog);
    auto* list = child<QListWidget>(dialog, "List1");
    const QPoint first = list->visualItemRect(list->item(0)).center();
    // A click on row 0 selects it, and the access key below then removes it.
    click(*list->viewport(), first);
    ASSERT_TRUE(list->item(0)->isSelected());
    auto* remove = child<QPushButton>(dialog, "Command4");
    ASSERT_TRUE(press_access_key(*remove, Qt::Key_R));
    EXPECT_EQ(list_of(dialog), std::vector<std::string>{first_run_captions[1]});
    // After the removal nothing is selected, so the second Alt+R finds nothing to remove.
    EXPECT_TRUE(list->selectedItems().isEmpty());
    ASSERT_TRUE(press_access_key(*remove, Qt::Key_R));
    EXPECT_EQ(list_of(dialog), std::vector<std::string>{first_run_captions[1]});
}

// The list's moving keys select the caption they reach, also the one the
// focus mark is on when the editor opens, so "Remove" removes that caption.
struct MovingKey {
    const char* label;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The index, among the four captions, of the caption that Remove takes away after this key.
    int removed;
};

// The focus mark starts on row 0. Home, keypad Home and Up therefore select row 0, Down selects
// row 1 and End selects row 3.
const MovingKey moving_keys[] = {
    {"Home", Qt::Key_Home, Qt::NoModifier, 0}, {"KeypadHome", Qt::Key_Home, Qt::KeypadModifier, 0},
    {"Up", Qt::Key_Up, Qt::NoModifier, 0},     {"Down", Qt::Key_Down, Qt::NoModifier, 1},
    {"End", Qt::Key_End, Qt::NoModifier, 3},
};

class CaptionListKey : public CaptionEditor, public testing::WithParamInterface<MovingKey> {};

TEST_P(CaptionListKey, SelectsTheCaptionThatRemoveRemoves) {
    const std::vector<std::string> four = {"Aurora", "Blizzard", "Comet", "Drift"};
    // The file is written before the editor is built, so the editor loads these four captions.
    ASSERT_TRUE(write_list_file(caption_file_path(environment_), four).ok());
    FrmCaptions dialog(lists_, environment_, nullptr);
    show_with_keyboard(dialog);
    press_key(GetParam().key, GetParam().modifiers);
    ASSERT_TRUE(press_access_key(*child<QPushButton>(dialog, "Command4"), Qt::Key_R));
    std::vector<std::string> expected = four;
    expected.erase(expected.begin() + GetParam().removed);
    EXPECT_EQ(list_of(dialog), expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, CaptionListKey, testing::ValuesIn(moving_keys),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CaptionEditor, SavingAnEmptyListWritesAnEmptyFile) {
    FrmCaptions dialog(lists_, environment_, nullptr);
    // The list widget is emptied directly, and the save must then empty lists_ as well.
    child<QListWidget>(dialog, "List1")->clear();
    child<QPushButton>(dialog, "Command1")->click();
    EXPECT_TRUE(lists_.captions.empty());
    EXPECT_EQ(caption_file(), "");
}

TEST_F(CaptionEditor, HoldsAtMostOneHundredCaptions) {
    std::vector<std::string> hundred;
    for (int i = 1; i <= 100; ++i) hundred.push_back("Caption " + std::to_string(i));
    ASSERT_TRUE(write_list_file(caption_file_path(environment_), hundred).ok());
    FrmCaptions dialog(lists_, environment_, nullptr);
    ASSERT_EQ(list_of(dialog), hundred);

    // With 100 captions already in the list, adding a 101st raises one box titled with the
    // program's name and leaves the list as it was.
    child<QLineEdit>(dialog, "Text1")->setText("One too many");
    child<QPushButton>(dialog, "Command2")->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Corvala Screen Saver");
    EXPECT_EQ(list_of(dialog), hundred);

    // Saving at the limit keeps all 100 captions, both in memory and in the file.
    child<QPushButton>(dialog, "Command1")->click();
    EXPECT_EQ(lists_.captions.size(), 100u);
    EXPECT_EQ(read_list_file(caption_file_path(environment_)), hundred);
}

// A list written by another tool or by hand: it opens whole, adding stays
// refused, and saving keeps every caption the user did not remove.
TEST_F(CaptionEditor, ALongerListOpensWholeAndIsSavedWhole) {
    std::vector<std::string> long_list;
    for (int i = 1; i <= 150; ++i) long_list.push_back("Caption " + std::to_string(i));
    ASSERT_TRUE(write_list_file(caption_file_path(environment_), long_list).ok());
    FrmCaptions dialog(lists_, environment_, nullptr);
    show_with_keyboard(dialog);
    auto* list = child<QListWidget>(dialog, "List1");
    ASSERT_EQ(list_of(dialog), long_list);

    press_key(Qt::Key_Tab);
    type_keys("One more");
    // Adding is refused at 150 captions just as it is at 100.
    press_key(Qt::Key_Return);
    EXPECT_EQ(messages.size(), 1u) << "adding is refused";
    click(*list->viewport(), list->visualItemRect(list->item(0)).center());
    ASSERT_TRUE(press_access_key(*child<QPushButton>(dialog, "Command4"), Qt::Key_R));
    ASSERT_TRUE(press_access_key(*child<QPushButton>(dialog, "Command1"), Qt::Key_E));

    // Removing the first of the 150 captions and saving writes the other 149 to the file.
    // lists_.captions keeps only the first caption_limit of them.
    long_list.erase(long_list.begin());
    EXPECT_EQ(read_list_file(caption_file_path(environment_)), long_list);
    EXPECT_EQ(lists_.captions,
              std::vector<std::string>(long_list.begin(), long_list.begin() + caption_limit))
        << "the show takes the first 100";
}

}  // namespace
}  // namespace corvala::test
