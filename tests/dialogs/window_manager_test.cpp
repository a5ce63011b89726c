// Under a real window manager (openbox), each dialog is a modal dialog
// window, transient for the window that opened it, and asks for neither
// minimise nor maximise. Read back with xprop once the manager has taken the
// window on; the manager itself then offers no maximise for the fixed size.
// (Openbox keeps offering minimise whatever a dialog asks: it minimises a
// transient window together with its owner.)
#include <QWindow>
#include <functional>
#include <memory>
#include <sstream>

#include "saver/dialogs/frm_about.h"
#include "saver/dialogs/frm_audio.h"
#include "saver/dialogs/frm_captions.h"
#include "saver/dialogs/frm_configuration.h"
#include "saver/dialogs/frm_newpassword.h"
#include "saver/dialogs/frm_options.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/program_runner.h"

namespace corvala::test {
namespace {

// Asks xprop, by the window's decimal id, for all five properties in one call, so every check
// below reads the same snapshot.
std::string properties_of(const QWidget& window) {
    return command_output("xprop -id " + std::to_string(window.winId()) +
                          " WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE _NET_WM_STATE _MOTIF_WM_HINTS"
                          " _NET_WM_ALLOWED_ACTIONS");
}

// xprop prints window ids in lowercase hex with a 0x prefix, so the owner's id is formatted the
// same way before searching; for example 4194309 becomes "0x400005".
std::string hex(unsigned long long value) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", value);
    return text;
}

// The properties once the manager has taken the window on.
std::string managed_properties(const QWidget& window) {
    std::string properties;
    // Polls with events served for up to 5000 ms. The window counts as managed once
    // _NET_WM_ACTION_CLOSE appears among the allowed actions. If time runs out, the last read is
    // returned and the checks below fail against it.
    pump_until(
        [&] {
            properties = properties_of(window);
            return properties.find("_NET_WM_ACTION_CLOSE") != std::string::npos;
        },
        5000);
    return properties;
}

// Both fields default to zero, so a window without the property yields zero functions, which the
// test then rejects.
struct MotifHints {
    unsigned long functions = 0;
    unsigned long decorations = 0;
};

// "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = flags, functions, decorations, ..."
MotifHints motif_hints(const std::string& properties) {
    // 35 is the length of the searched prefix, so the substring starts at the flags field.
    const std::size_t at = properties.find("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = ");
    if (at == std::string::npos) return {};
    std::istringstream fields(properties.substr(at + 35));
    std::string flags, functions, decorations;
    std::getline(fields, flags, ',');
    std::getline(fields, functions, ',');
    std::getline(fields, decorations, ',');
    // Base 16 accepts the leading blank and 0x prefix of each field; for example " 0x24" gives 36.
    return {std::stoul(functions, nullptr, 16), std::stoul(decorations, nullptr, 16)};
}

constexpr unsigned long motif_minimise = 0x8;   // function; decoration 0x20
constexpr unsigned long motif_maximise = 0x10;  // function; decoration 0x40

// What the dialogs are opened over.
struct DialogParts {
    // Held by reference to the fixture's members, so a DialogParts must not outlive the test that
    // built it.
    HeldSettings& held;
    UserLists& lists;
    SaverEnvironment& environment;
};

struct DialogCase {
    const char* name;
    // Builds the dialog with owner as its Qt parent and hands ownership back to the test.
    std::function<std::unique_ptr<QDialog>(const DialogParts& parts, QWidget* owner)> open;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const DialogCase& dialog, std::ostream* out) { *out << dialog.name; }

class UnderWindowManager : public DialogTest, public testing::WithParamInterface<DialogCase> {
  protected:
    // Starts the manager with session management off. It then waits up to 10 s for the root window
    // to carry _NET_WM_SUPPORTING_WM_CHECK, which xprop shows as a window id. A failed wait is
    // recorded, but the test still runs.
    UnderWindowManager() : openbox_("/usr/bin/openbox", {"--sm-disable"}) {
        const std::string root = "xprop -root _NET_SUPPORTING_WM_CHECK";
        EXPECT_TRUE(poll_until(
            [&] { return command_output(root).find("window id") != std::string::npos; }, 10000));
    }

    RunningProgram openbox_;
};

TEST_P(UnderWindowManager, DialogTransientForItsOwnerWithoutMinimiseOrMaximise) {
    FrmConfiguration owner(held_, lists_, environment_, shows_, [] {});
    owner.show_window();
    // Parenting the dialog to the shown owner is what gives it WM_TRANSIENT_FOR.
    const std::unique_ptr<QDialog> dialog = GetParam().open({held_, lists_, environment_}, &owner);
    // Modality is set before show, so the modal state is present when the window is first mapped.
    dialog->setModal(true);
    dialog->show();
    const std::string properties = managed_properties(*dialog);
    // Attaches the whole xprop output to every failure below.
    SCOPED_TRACE(properties);
    EXPECT_NE(properties.find("WM_TRANSIENT_FOR(WINDOW): window id # " + hex(owner.winId())),
              std::string::npos);
    EXPECT_NE(properties.find("_NET_WM_WINDOW_TYPE_DIALOG"), std::string::npos);
    EXPECT_NE(properties.find("_NET_WM_STATE_MODAL"), std::string::npos);
    const MotifHints hints = motif_hints(properties);
    EXPECT_EQ(hints.functions & (motif_minimise | motif_maximise), 0u);
    // Motif decoration bits sit two places above the matching function bits: 0x8<<2 is 0x20 for
    // minimise and 0x10<<2 is 0x40 for maximise.
    EXPECT_EQ(hints.decorations & ((motif_minimise | motif_maximise) << 2), 0u);
    // A missing or unparsed hint gives zero, which would pass both checks above without proving
    // anything.
    EXPECT_NE(hints.functions, 0u);
    // These two checks read the manager's own allowed actions, not the dialog's hints.
    EXPECT_EQ(properties.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos);
    EXPECT_EQ(properties.find("_NET_WM_ACTION_RESIZE"), std::string::npos);
    dialog->hide();
}

// Each factory passes only the parts its dialog's constructor takes.
std::unique_ptr<QDialog> about_box(const DialogParts& parts, QWidget* owner) {
    return std::make_unique<FrmAbout>(parts.environment, owner);
}
std::unique_ptr<QDialog> audio_editor(const DialogParts& parts, QWidget* owner) {
    return std::make_unique<FrmAudio>(parts.lists, parts.environment, owner);
}
std::unique_ptr<QDialog> options(const DialogParts& parts, QWidget* owner) {
    return std::make_unique<FrmOptions>(parts.held, parts.lists, parts.environment, owner);
}
std::unique_ptr<QDialog> caption_editor(const DialogParts& parts, QWidget* owner) {
    return std::make_unique<FrmCaptions>(parts.lists, parts.environment, owner);
}
std::unique_ptr<QDialog> change_password(const DialogParts& parts, QWidget* owner) {
    return std::make_unique<FrmNewPassword>(parts.held, parts.environment, owner);
}

// The name generator turns each case's name into the test name, so a failure reads as
// EveryDialog/UnderWindowManager.….AboutBox.
INSTANTIATE_TEST_SUITE_P(
    EveryDialog, UnderWindowManager,
    testing::Values(DialogCase{"AboutBox", about_box}, DialogCase{"AudioEditor", audio_editor},
                    DialogCase{"Options", options}, DialogCase{"CaptionEditor", caption_editor},
                    DialogCase{"ChangePassword", change_password}),
    [](const testing::TestParamInfo<DialogCase>& info) { return info.param.name; });

}  // namespace
}  // namespace corvala::test
