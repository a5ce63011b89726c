// The change-password dialog and its conversion through the active X
// keyboard layout (Xvfb starts with the US layout).
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "platform/core/settings_store.h"
#include "platform/desktop/active_keyboard_layout.h"
#include "saver/dialog_logic/unshift_text.h"
#include "saver/dialogs/frm_newpassword.h"
#include "saver/settings/password_scrambler.h"
#include "saver/settings/settings_table.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/program_runner.h"
#include "tests/support/widget_input.h"

namespace corvala::test {
namespace {

// A typed text and what unshift_text should make of it; nullopt means the text is refused as a
// whole.
struct UnshiftCase {
    const char* name;
    const char* typed;
    std::optional<std::string> converted;
};

void PrintTo(const UnshiftCase& c, std::ostream* os) { *os << c.name; }

class UnshiftOnUsLayout : public testing::TestWithParam<UnshiftCase> {};

// Reads the active layout at run time, so these cases hold only while the US layout is active.
TEST_P(UnshiftOnUsLayout, ConvertsKeyByKey) {
    const auto layout = platform::active_keyboard_layout();
    EXPECT_EQ(unshift_text(GetParam().typed, layout), GetParam().converted);
}

// Each character becomes what its key types, upper-cased for letters: "!" sits on the 1 key, "?"
// on /, "{" on [ and the double quote on the apostrophe key. One character that no key types makes
// the whole result nullopt.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnshiftOnUsLayout,
    testing::Values(UnshiftCase{"LettersTurnUpperCase", "abcXYZ", "ABCXYZ"},
                    UnshiftCase{"ShiftedSymbolsTurnIntoTheirKey", "!?@~{\"", "1/2`['"},
                    UnshiftCase{"PlainKeysStay", "1/ -=", "1/ -="},
                    UnshiftCase{"EmptyText", "", ""},
                    // No key of the US layout types these.
                    UnshiftCase{"WindowsCharacterWithoutKey", "caf\u00e9", std::nullopt},
                    UnshiftCase{"OutsideWindows1252", "\u0142", std::nullopt}),
    [](const testing::TestParamInfo<UnshiftCase>& info) { return info.param.name; });

// Switches the X layout with setxkbmap and puts US back at the end. Because the checks are EXPECT
// and not ASSERT, a failing check still lets the restoring command run.
TEST(UnshiftOnOtherLayouts, DeadKeysAndOtherGroupsAreRefusedOrFollowed) {
    // The international variant types the apostrophe with AltGr on the key
    // whose plain level is a dead accent.
    command_output("setxkbmap -layout us -variant intl");
    // A character reached only past a dead accent, through another level, is refused.
    EXPECT_EQ(unshift_text("'", platform::active_keyboard_layout()), std::nullopt);
    EXPECT_EQ(unshift_text("a", platform::active_keyboard_layout()), "A");
    // A German layout swaps Y and Z and types "?" with Shift on the sharp-s key.
    command_output("setxkbmap -layout de");
    // On the German layout z and y sit on swapped keys but still upper-case to Z and Y. "?" is
    // Shift on the sharp-s key, so it turns into that key's plain character.
    EXPECT_EQ(unshift_text("zy?", platform::active_keyboard_layout()), "ZY\u00df");
    // A letter outside ASCII also upper-cases when the layout has a key for it.
    EXPECT_EQ(unshift_text("\u00fc", platform::active_keyboard_layout()), "\u00dc");
    command_output("setxkbmap -layout us");
}

// Reads the stored password; "<missing>" tells an absent key from an empty one.
std::string stored_misc() {
    return platform::get_setting(settings_app_name, settings_section, "misc", "<missing>");
}

// The two entries typed into the dialog, and the expected outcome after "OK".
struct PasswordCase {
    const char* name;
    const char* first;
    const char* second;
    const char* message;  // nullptr: accepted
    const char* stored;   // the plain password stored when accepted
};

void PrintTo(const PasswordCase& c, std::ostream* os) { *os << c.name; }

const char* const mismatch =
    "The new and confirmed passwords do not match. Please type them again.";
const char* const too_long = "New password too long\nMaximum length 30 chars";

class ChangePasswordEntries : public DialogTest,
                              public testing::WithParamInterface<PasswordCase> {};

// After one click on "OK", a refused entry gives exactly one message, leaves the dialog open and
// stores nothing, neither in the store nor in held_.password. An accepted entry gives no message,
// closes the dialog, holds the plain password and stores its scrambled form.
TEST_P(ChangePasswordEntries, AreCheckedAndStored) {
    const PasswordCase& c = GetParam();
    FrmNewPassword dialog(held_, environment_, nullptr);
    dialog.show();
    child<QLineEdit>(dialog, "NewPassword")->setText(QString::fromUtf8(c.first));
    child<QLineEdit>(dialog, "NewPassword2")->setText(QString::fromUtf8(c.second));
    child<QPushButton>(dialog, "OK")->click();
    if (c.message) {
        ASSERT_EQ(messages.size(), 1u);
        // Compares only the start of the text, so a message that goes on past the expected words
        // still passes.
        EXPECT_EQ(messages[0].text.substr(0, std::string(c.message).size()), c.message);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(stored_misc(), "<missing>");
        EXPECT_EQ(held_.password, "");
    } else {
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(held_.password, c.stored);
        EXPECT_EQ(stored_misc(), scrambled_form(c.stored));
    }
}

// Thirty characters is the longest accepted entry; thirty-one is the shortest refused.
const std::string thirty(30, 'q');
const std::string thirty_one(31, 'q');

// The entries are compared after the key-by-key conversion, so "Winter" matches "wINTER" and
// "snow!" matches "SNOW1", and the upper-case form is stored. The mismatch is checked before the
// length, so 31 q's against "q" reports the mismatch. Two empty entries are accepted and store an
// empty password.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangePasswordEntries,
    testing::Values(PasswordCase{"CaseDoesNotMatter", "Winter", "wINTER", nullptr, "WINTER"},
                    PasswordCase{"ShiftedDigitMatchesDigit", "snow!", "SNOW1", nullptr, "SNOW1"},
                    PasswordCase{"ThirtyCharacters", thirty.c_str(), thirty.c_str(), nullptr,
                                 "QQQQQQQQQQQQQQQQQQQQQQQQQQQQQQ"},
                    PasswordCase{"BothEmptyMeansNone", "", "", nullptr, ""},
                    PasswordCase{"Mismatch", "snow", "snow2", mismatch, nullptr},
                    PasswordCase{"ThirtyOneCharacters", thirty_one.c_str(), thirty_one.c_str(),
                                 too_long, nullptr},
                    PasswordCase{"MismatchWinsOverLength", thirty_one.c_str(), "q", mismatch,
                                 nullptr},
                    PasswordCase{"CharacterWithoutKey", "caf\u00e9", "caf\u00e9",
                                 "The password holds a character that cannot be used.", nullptr}),
    [](const testing::TestParamInfo<PasswordCase>& info) { return info.param.name; });

class ChangePasswordDialog : public DialogTest {};

// Two clicks give two identical critical messages, so the check runs again on each click. The
// length warning then comes with its own title and a warning icon.
TEST_F(ChangePasswordDialog, MessagesAndWhatTheBoxesKeep) {
    FrmNewPassword dialog(held_, environment_, nullptr);
    dialog.show();
    auto* first = child<QLineEdit>(dialog, "NewPassword");
    auto* second = child<QLineEdit>(dialog, "NewPassword2");
    EXPECT_EQ(first->echoMode(), QLineEdit::Password);
    EXPECT_EQ(first->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, first),
              '*');
    first->setText("ice?");
    second->setText("fire");
    child<QPushButton>(dialog, "OK")->click();
    child<QPushButton>(dialog, "OK")->click();
    ASSERT_EQ(messages.size(), 2u);
    for (const auto& m : messages) {
        EXPECT_EQ(m.title, "Microsoft Windows");
        EXPECT_EQ(m.text, mismatch);
        EXPECT_EQ(m.icon, platform::MessageIcon::Critical);
    }
    // The conversion is written back into the boxes: "ice?" now reads "ICE/", showing what was
    // compared.
    EXPECT_EQ(first->text(), "ICE/");
    EXPECT_EQ(second->text(), "FIRE");

    first->setText(QString::fromStdString(thirty_one));
    second->setText(QString::fromStdString(thirty_one));
    child<QPushButton>(dialog, "OK")->click();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2].title, "Change Password");
    EXPECT_EQ(messages[2].text, too_long);
    EXPECT_EQ(messages[2].icon, platform::MessageIcon::Warning);

    // Cancel closes the dialog after three refused tries and stores nothing.
    child<QPushButton>(dialog, "Cancel")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(stored_misc(), "<missing>");
}

// Text is typed into both boxes, then Return and Escape are pressed; neither may close the dialog
// or save.
TEST_F(ChangePasswordDialog, EnterAndEscapeDoNothing) {
    FrmNewPassword dialog(held_, environment_, nullptr);
    show_with_keyboard(dialog);
    type_keys("abc");
    press_key(Qt::Key_Tab);
    type_keys("abc");
    press_key(Qt::Key_Return);
    press_key(Qt::Key_Escape);
    // Guards against Enter or Escape closing or saving, also by an event
    // they post: those are handled before the one posted after them.
    ASSERT_TRUE(serve_posted_events());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(stored_misc(), "<missing>");
    press_key(Qt::Key_Tab);  // "OK" has the focus after the second box
    // Space presses the focused "OK", which stores the converted "ABC".
    press_key(Qt::Key_Space);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(stored_misc(), scrambled_form("ABC"));
}

}  // namespace
}  // namespace corvala::test
