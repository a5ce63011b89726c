// The configuration window's catalogue button: the program started from the
// installation folder, or the exact error message.
#include <QPushButton>

#include "saver/dialogs/frm_configuration.h"
#include "tests/dialogs/dialog_fixture.h"

namespace corvala::test {
namespace {

// Checks the configuration window's catalogue and exit buttons using the shared dialog fixture,
// which records each message box instead of showing it. Each test builds the window with an unload
// callback that only sets a local flag, shows the window, then clicks buttons that it looks up by
// object name. With no program in the fixture's installation folder, a catalogue click must give
// exactly one error box and leave the window open and loaded. With a marker script there, every
// click must start it again. Only the exit button may fire the unload callback.
class ConfigurationWindow : public DialogTest {};

TEST_F(ConfigurationWindow, MissingCatalogueShowsTheError) {
    bool unloaded = false;
    FrmConfiguration window(held_, lists_, environment_, shows_, [&] { unloaded = true; });
    window.show_window();
    child<QPushButton>(window, "Command3")->click();
    // ASSERT rather than EXPECT, so messages[0] is never read from an empty vector.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Error!");
    EXPECT_EQ(messages[0].text,
              "Error Launching Tarnix_Products.exe!\r\r"
              "Please make sure you have this program installed properly!");
    EXPECT_EQ(messages[0].icon, platform::MessageIcon::None);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(unloaded);
}

TEST_F(ConfigurationWindow, StartsTheCatalogueEachTimeAndExitUnloads) {
    bool unloaded = false;
    FrmConfiguration window(held_, lists_, environment_, shows_, [&] { unloaded = true; });
    window.show_window();
    // Each click gets its own marker path because the first file stays on disk. Rewriting the
    // script with a second marker proves the program is started on every click, not just once.
    const std::string first = home_.root() + "/first";
    write_marker_program(install_dir() + "tarnix_products", first);
    child<QPushButton>(window, "Command3")->click();
    EXPECT_TRUE(file_appears(first, 5000));
    const std::string second = home_.root() + "/second";
    write_marker_program(install_dir() + "tarnix_products", second);
    child<QPushButton>(window, "Command3")->click();
    EXPECT_TRUE(file_appears(second, 5000));
    EXPECT_TRUE(messages.empty());

    child<QPushButton>(window, "Command4")->click();
    EXPECT_TRUE(unloaded);
}

}  // namespace
}  // namespace corvala::test
