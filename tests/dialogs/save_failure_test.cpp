// Each dialog that saves, when its file cannot be written: one message titled
// "Corvala Screen Saver" names the file; the editors and the change-password
// dialog stay open with the user's input and change nothing in memory, the
// options dialog closes.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "platform/core/registry.h"
#include "saver/dialogs/frm_audio.h"
#include "saver/dialogs/frm_captions.h"
#include "saver/dialogs/frm_newpassword.h"
#include "saver/dialogs/frm_options.h"
#include "saver/settings/list_files.h"
#include "tests/dialogs/dialog_fixture.h"

namespace corvala::test {
namespace {

// Each test blocks one file before the dialog saves, then checks the single message and what the
// dialog, held_ and lists_ keep.
class SaveFailure : public DialogTest {
  protected:
    // A folder where the file's lock belongs stops every write, even root's.
    static void block_writes_to(const std::string& file) {
        // Clears a lock file that may already be there, so the directory can be created in its
        // place.
        std::filesystem::remove(file + ".lock");
        std::filesystem::create_directory(file + ".lock");
    }
    // The ASSERT on the count stops before messages[0] is read when no message came.
    void expect_one_message_naming(const std::string& file) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "Corvala Screen Saver");
        EXPECT_NE(messages[0].text.find(file), std::string::npos) << messages[0].text;
    }
    // The current-user hive is the file the options and change-password dialogs fail to write
    // below.
    static std::string hive() { return platform::hive_file_path(platform::Hive::CurrentUser); }
};

TEST_F(SaveFailure, OptionsSaySoOnceAndClose) {
    block_writes_to(hive());
    FrmOptions dialog(held_, lists_, environment_, nullptr);
    dialog.show();
    dialog.close();
    expect_one_message_naming(hive());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(SaveFailure, ChangePasswordStaysOpenAndKeepsTheOldPassword) {
    block_writes_to(hive());
    FrmNewPassword dialog(held_, environment_, nullptr);
    dialog.show();
    child<QLineEdit>(dialog, "NewPassword")->setText("ice");
    child<QLineEdit>(dialog, "NewPassword2")->setText("ice");
    child<QPushButton>(dialog, "OK")->click();
    expect_one_message_naming(hive());
    EXPECT_TRUE(dialog.isVisible());
    // The box still holds the entry in its converted form.
    EXPECT_EQ(child<QLineEdit>(dialog, "NewPassword")->text(), "ICE");
    // Neither the plain nor the scrambled password changes in memory.
    EXPECT_EQ(held_.password, "");
    EXPECT_EQ(held_.settings.password_scrambled, "");
}

TEST_F(SaveFailure, CaptionEditorStaysOpenWithTheEdits) {
    block_writes_to(caption_file_path(environment_));
    FrmCaptions dialog(lists_, environment_, nullptr);
    dialog.show();
    // Copies the captions before editing, so the last check shows the failed save left lists_ as
    // loaded.
    const auto loaded = lists_.captions;
    child<QLineEdit>(dialog, "Text1")->setText("Aurora");
    child<QPushButton>(dialog, "Command2")->click();
    child<QPushButton>(dialog, "Command1")->click();
    expect_one_message_naming(caption_file_path(environment_));
    EXPECT_TRUE(dialog.isVisible());
    // The list box keeps three entries, with the added caption, even though lists_ does not
    // change.
    EXPECT_EQ(child<QListWidget>(dialog, "List1")->count(), 3);
    EXPECT_EQ(lists_.captions, loaded);
}

TEST_F(SaveFailure, AudioEditorStaysOpen) {
    block_writes_to(audio_file_path(environment_));
    environment_.audio_browse_path = install_dir();
    FrmAudio dialog(lists_, environment_, nullptr);
    dialog.show();
    child<QPushButton>(dialog, "Command3")->click();
    expect_one_message_naming(audio_file_path(environment_));
    EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
}  // namespace corvala::test
