// A tune in a folder with a non-Latin name, as a user's own music folder may
// be: the audio editor adds it with real clicks and saves it, the next
// opening lists it, and a real show plays it.
#include <gtest/gtest.h>

#include <QPushButton>
#include <filesystem>

#include "platform/core/file_io.h"
#include "platform/core/settings_store.h"
#include "platform/desktop/file_boxes.h"
#include "saver/dialogs/frm_audio.h"
#include "saver/settings/list_files.h"
#include "tests/audio/sound_files.h"
#include "tests/support/program_runner.h"
#include "tests/support/temp_home.h"

namespace corvala {
namespace {

// Moves the real pointer to the widget's centre in screen coordinates and clicks through xdotool,
// so the click reaches the editor through the window system as a user's would.
void click(QWidget& widget) {
    const QPoint at = widget.mapToGlobal(widget.rect().center());
    test::command_output("xdotool mousemove " + std::to_string(at.x()) + " " +
                         std::to_string(at.y()) + " click 1");
}

// Gives each row's text of the editor's list named "List2", top to bottom, as UTF-8, so it
// compares directly with the tune path.
std::vector<std::string> listed(FrmAudio& editor) {
    const auto* list = editor.findChild<QListWidget*>("List2");
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

TEST(NonLatinFolder, TheEditorSavesATuneThereAndTheShowPlaysIt) {
    test::TempHome home;
    home.install_at(home.root() + "/install/");
    // Both settings are stored before the show process is started at the end, and ASSERT stops the
    // test at once if either write fails.
    ASSERT_TRUE(
        platform::save_setting("Tarnix Corvala Screen Saver", "Config", "run_once", "1").ok());
    ASSERT_TRUE(
        platform::save_setting("Tarnix Corvala Screen Saver", "Config", "audio_seconds", "1").ok());
    // "Музыка" and "тема": music and theme.
    const std::string folder = home.root() + "/\xd0\x9c\xd1\x83\xd0\xb7\xd1\x8b\xd0\xba\xd0\xb0";
    const std::string tune = folder + "/\xd1\x82\xd0\xb5\xd0\xbc\xd0\xb0.wav";
    // The folder must exist before the tone file is written into it, and the data folder is made
    // for the saved list file.
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(home.data_dir());
    test::write_tone_wav(tune, 300);
    UserLists lists;
    SaverEnvironment environment;
    environment.windows_dir = home.data_dir() + "/";
    environment.audio_browse_path = folder + "/";

    {
        // Each editor lives in its own block, so the first is destroyed before its saved file is
        // read and a second one is opened.
        FrmAudio editor(lists, environment, nullptr);
        editor.show();
        editor.activateWindow();
        // The xdotool click lands on whatever is on screen at that point, so the editor must be
        // the active window first.
        ASSERT_TRUE(test::pump_until([&] { return editor.isActiveWindow(); }, 10000));
        click(*editor.findChild<QPushButton*>("Command2"));  // Add All
        // The click is handled as an event after xdotool ends, so the list is polled while events
        // are served.
        EXPECT_TRUE(test::pump_until([&] { return !listed(editor).empty(); }, 5000));
        ASSERT_EQ(listed(editor), std::vector<std::string>{tune});
        click(*editor.findChild<QPushButton*>("Command3"));  // Save And Exit
        // The editor hiding marks that the save has run.
        EXPECT_TRUE(test::pump_until([&] { return !editor.isVisible(); }, 5000));
    }
    // The saved file holds the full path with its non-Latin bytes intact, ended by CR LF.
    EXPECT_EQ(platform::read_whole_file(audio_file_path(environment)), tune + "\r\n");
    {
        // No events are served here, so the list checked is the one filled during construction
        // from the saved file.
        FrmAudio editor(lists, environment, nullptr);
        EXPECT_EQ(listed(editor), std::vector<std::string>{tune}) << "the next opening";
    }

    const std::string output = home.root() + "/output.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    test::RunningProgram show(test::saver_program(), {"/S"});
    ASSERT_TRUE(test::wait_for_window("screen saver running", 10000));
    // The show counts as playing once the file's peak from its start reaches 1000, polled for up
    // to 15 seconds.
    EXPECT_TRUE(test::poll_until([&] { return test::peak_since(output, 0) >= 1000; }, 15000))
        << "the show plays the tune";
}

}  // namespace
}  // namespace corvala
