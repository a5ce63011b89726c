// The audio editor on a real X server, driven by clicks with modifier keys
// through the window, over a temporary folder tree of MIDI and WAV files:
// browsing, extended selection, adding up to the limit, removing, saving,
// cancelling, entries whose file is missing, the remembered folder, folders
// that cannot be read and the preview player.
#include "saver/dialogs/frm_audio.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "platform/core/file_io.h"
#include "platform/desktop/file_boxes.h"
#include "platform/desktop/message_box.h"
#include "saver/settings/list_files.h"
#include "tests/audio/sound_files.h"
#include "tests/support/program_runner.h"
#include "tests/support/temp_home.h"
#include "tests/support/unreadable_path.h"
#include "tests/support/widget_input.h"

namespace corvala {
namespace {

namespace fs = std::filesystem;

// One output file for the whole process: the sound output opens only once.
const std::string& audio_output_file() {
    // Function-local statics: the folder lives until the process exits, and the path is made once,
    // on the first call.
    static QTemporaryDir dir;
    static const std::string path = dir.filePath("output.raw").toStdString();
    return path;
}

class AudioEditor : public testing::Test {
  protected:
    void SetUp() override {
        // The variables are set before any editor opens the sound output, so each test points at
        // the same file.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", audio_output_file().c_str(), 1);
        root_ = home_.root() + "/tree";
        music_ = root_ + "/music";
        fs::create_directories(music_ + "/sub");
        fs::create_directories(root_ + "/other");
        fs::create_directories(home_.data_dir());
        // notes.txt and .hidden.mid hold MIDI data too, so the file box can leave them out only by
        // their names, never by their contents.
        for (const char* name :
             {"a.mid", "b.MID", "e.rmi", "sub/f.mid", "notes.txt", ".hidden.mid"})
            test::write_midi_tune(music_ + "/" + name, 4);
        test::write_tone_wav(music_ + "/c.wav", 200);
        test::write_tone_wav(music_ + "/d.Wav", 200);
        test::write_tone_wav(root_ + "/other/x.wav", 200);
        // The list file's path comes from this environment through audio_file_path, so each test's
        // list lands in its own temporary home.
        environment_.windows_dir = home_.data_dir() + "/";
        environment_.audio_browse_path = root_ + "/";
    }

    void TearDown() override {
        // Rejecting before the delete runs the window's closing path, which is the step that stops
        // a running preview; the QPointer is null when the window is already gone, and the delete
        // is then a no-op.
        if (editor_) editor_->reject();
        delete editor_;
        // The handler lambdas capture locals of the test body, so the handler is cleared before
        // they go out of scope.
        platform::set_message_box_handler({});
    }

    void open_editor() {
        editor_ = new FrmAudio(lists_, environment_, nullptr);
        editor_->show();
        editor_->activateWindow();
        // Clicks and keys travel through the X server, so the window must be active first; the
        // wait is up to 10 seconds.
        ASSERT_TRUE(test::pump_until([&] { return editor_->isActiveWindow(); }, 10000));
    }

    template <typename T>
    T& child(const char* name) {
        T* found = editor_->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    platform::FolderListBox& Dir1() { return child<platform::FolderListBox>("Dir1"); }
    platform::FileListBox& File1() { return child<platform::FileListBox>("File1"); }
    QListWidget& List2() { return child<QListWidget>("List2"); }
    QPushButton& button(const char* name) { return child<QPushButton>(name); }

    static void click_row(QListWidget& box, int row,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The row is scrolled into view first, because its rectangle is only meaningful while it
        // is visible; the click lands at its centre in viewport coordinates, with the modifiers
        // that drive extended selection.
        box.scrollToItem(box.item(row));
        test::click(*box.viewport(), box.visualItemRect(box.item(row)).center(), modifiers);
    }
    static void double_click_row(QListWidget& box, int row) {
        box.scrollToItem(box.item(row));
        test::double_click(*box.viewport(), box.visualItemRect(box.item(row)).center());
    }
    static void click(QWidget& widget) { test::click(widget); }
    // Serves the events until the sound output has gone on for this long.
    static void let_output_play(int milliseconds) {
        // The target is the current size plus the bytes for this many milliseconds, so the wait
        // follows real output rather than wall time.
        const std::size_t size = test::output_size_after_ms(audio_output_file(), milliseconds);
        EXPECT_TRUE(test::pump_until([&] { return test::file_size(audio_output_file()) >= size; },
                                     10000 + milliseconds));
    }

    int row_of(QListWidget& box, const std::string& text_end) {
        for (int i = 0; i < box.count(); ++i) {
            // Matching the end of the trimmed text finds an entry by its last name part, even when
            // it has leading text before the name.
            if (box.item(i)->text().trimmed().endsWith(QString::fromStdString(text_end))) return i;
        }
        ADD_FAILURE() << "no entry " << text_end;
        return 0;
    }
    std::vector<std::string> entries(QListWidget& box) {
        std::vector<std::string> texts;
        for (int i = 0; i < box.count(); ++i) texts.push_back(box.item(i)->text().toStdString());
        return texts;
    }
    std::string list_file() {
        return platform::read_whole_file(audio_file_path(environment_)).value_or("<none>");
    }

    test::TempHome home_;
    UserLists lists_;
    SaverEnvironment environment_;
    std::string root_;
    std::string music_;
    // A QPointer becomes null when the window is deleted elsewhere, which TearDown and the save
    // test both rely on.
    QPointer<FrmAudio> editor_;
};

TEST_F(AudioEditor, WindowAsDesigned) {
    open_editor();
    EXPECT_EQ(editor_->windowTitle(), "Edit Screen Saver Audio Files ( .wav .mid )");
    EXPECT_EQ(editor_->size(), QSize(447, 262));
    EXPECT_FALSE(editor_->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"Command5", "&Remove Selected File(s)"},
        {"Command1", "Add &Selected File(s)"},
        {"Command2", "Add &All File(s)"},
        {"Command6", "&Cancel"},
        {"Command3", "Save And &Exit"}};
    for (const auto& [name, caption] : buttons) EXPECT_EQ(button(name).text(), caption);
    EXPECT_EQ(button("Command5").toolTip(),
              " Removes the selected audio files from the playback list ");
    EXPECT_EQ(button("Command6").toolTip(), " Exit without saving changes ");
    EXPECT_EQ(List2().toolTip(), "This is a list of music files to play during the screen saver ");
    EXPECT_EQ(child<QLabel>("Label1").text(), "Double Click On A File To Preview It");
    EXPECT_EQ(child<QLabel>("Label2").text(),
              "List of audio files to play during the screen saver:");
    // The three buttons share one row, between the boxes and the list's label.
    const int row_top = button("Command5").y();
    EXPECT_EQ(button("Command1").y(), row_top);
    EXPECT_EQ(button("Command2").y(), row_top);
    EXPECT_LT(button("Command5").x(), button("Command1").x());
    EXPECT_LT(button("Command1").x(), button("Command2").x());
    EXPECT_GT(row_top, File1().geometry().bottom());
    EXPECT_LT(button("Command5").geometry().bottom(), child<QLabel>("Label2").y());
    EXPECT_EQ(List2().selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(File1().selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(child<QComboBox>("Drive1").font().bold());
    // The browse path ends in a slash, but both boxes report the folder without one.
    EXPECT_EQ(Dir1().path(), root_);
    EXPECT_EQ(File1().path(), root_);
}

TEST_F(AudioEditor, BrowseSelectAddRemoveAndSave) {
    open_editor();
    double_click_row(Dir1(), row_of(Dir1(), "music"));
    ASSERT_EQ(Dir1().path(), music_);
    ASSERT_EQ(File1().path(), music_);
    // Case-insensitive pattern, sorted by name, no hidden files, no folders.
    EXPECT_EQ(entries(File1()),
              (std::vector<std::string>{"a.mid", "b.MID", "c.wav", "d.Wav", "e.rmi"}));

    // A click on row 0, a shift-click on row 2 and a ctrl-click on row 4 select a, b, c and e,
    // leaving d out.
    click_row(File1(), 0);
    click_row(File1(), 2, Qt::ShiftModifier);
    click_row(File1(), 4, Qt::ControlModifier);
    click(button("Command1"));
    EXPECT_EQ(entries(List2()), (std::vector<std::string>{music_ + "/a.mid", music_ + "/b.MID",
                                                          music_ + "/c.wav", music_ + "/e.rmi"}));

    // Rows 1 and 3 are b.MID and e.rmi; only those two go, so a and c remain.
    click_row(List2(), 1);
    click_row(List2(), 3, Qt::ControlModifier);
    click(button("Command5"));
    EXPECT_EQ(entries(List2()), (std::vector<std::string>{music_ + "/a.mid", music_ + "/c.wav"}));
    EXPECT_EQ(List2().currentItem(), nullptr);

    // Add All appends all five listed files to the two already there, duplicates included, which
    // gives 7.
    click(button("Command2"));
    EXPECT_EQ(List2().count(), 7);
    click(button("Command3"));
    EXPECT_TRUE(editor_.isNull() || !editor_->isVisible());

    // The saved list keeps the list's order, one path per line, each ending in CRLF.
    std::string expected;
    for (const char* name : {"a.mid", "c.wav", "a.mid", "b.MID", "c.wav", "d.Wav", "e.rmi"})
        expected += music_ + "/" + name + "\r\n";
    EXPECT_EQ(list_file(), expected);
    EXPECT_EQ(lists_.audio_list.size(), 7u);
}

TEST_F(AudioEditor, LimitMessageOnceAndCancelLeavesTheFile) {
    std::string full;
    // The list starts one entry short of the limit, so only the first of the files added below
    // fits.
    for (int i = 0; i < audio_limit - 1; ++i) full += music_ + "/a.mid\r\n";
    std::ofstream(audio_file_path(environment_), std::ios::binary) << full;
    environment_.audio_browse_path = music_ + "/";
    std::vector<std::string> messages;
    platform::set_message_box_handler([&](const platform::MessageRequest& request) {
        messages.push_back(request.title + "|" + request.text);
        EXPECT_EQ(request.buttons, platform::MessageButtons::Ok);
        return platform::MessageResult::Ok;
    });

    open_editor();
    ASSERT_EQ(List2().count(), audio_limit - 1);
    // Rows 1, 3 and 4 are b.MID, d.Wav and e.rmi; b.MID fills the last place, and the two refused
    // files bring only one message between them.
    click_row(File1(), 1);
    click_row(File1(), 3, Qt::ControlModifier);
    click_row(File1(), 4, Qt::ControlModifier);
    click(button("Command1"));

    EXPECT_EQ(List2().count(), audio_limit);
    EXPECT_EQ(List2().item(audio_limit - 1)->text().toStdString(), music_ + "/b.MID");
    EXPECT_EQ(
        messages,
        (std::vector<std::string>{"Screen Saver Audio Files|Maximum of 500 Audio Files Reached!"}));

    // Cancel leaves the file exactly as it was written before the editor opened.
    click(button("Command6"));
    EXPECT_EQ(list_file(), full);
}

// A tune on a stick that is not plugged in today is listed, marked, and
// saved again; the show skips it.
TEST_F(AudioEditor, AnEntryWhoseFileIsMissingIsMarkedAndKept) {
    const std::string gone = "/media/stick/gone.mid";
    const std::string file = music_ + "/a.mid\r\n" + gone + "\r\n" + music_ + "/c.wav\r\n";
    std::ofstream(audio_file_path(environment_), std::ios::binary) << file;
    environment_.audio_browse_path = music_ + "/";
    open_editor();
    // The missing file is shown with a "(missing) " prefix; the other two keep their bare paths.
    EXPECT_EQ(entries(List2()), (std::vector<std::string>{music_ + "/a.mid", "(missing) " + gone,
                                                          music_ + "/c.wav"}));
    // a.mid is added as row 3 and then removed again, so the saved file must equal the original,
    // missing entry included.
    click_row(File1(), 0);
    click(button("Command1"));
    click_row(List2(), 3);
    click(button("Command5"));
    click(button("Command3"));
    EXPECT_EQ(list_file(), file);
    // The in-memory list holds only the entries whose files exist.
    EXPECT_EQ(lists_.audio_list, (std::vector<std::string>{music_ + "/a.mid", music_ + "/c.wav"}));
}

TEST_F(AudioEditor, NextOpeningStartsInTheFileBoxFolder) {
    open_editor();
    // A single click shows the folder's files without opening it.
    click_row(Dir1(), row_of(Dir1(), "other"));
    EXPECT_EQ(Dir1().path(), root_);
    EXPECT_EQ(entries(File1()), std::vector<std::string>{"x.wav"});
    click(button("Command2"));
    EXPECT_EQ(entries(List2()), std::vector<std::string>{root_ + "/other/x.wav"});
    click(button("Command6"));
    // Even Cancel stores the file box folder, with a trailing slash, as the next browse path; no
    // list file is written.
    EXPECT_EQ(environment_.audio_browse_path, root_ + "/other/");
    EXPECT_EQ(list_file(), "<none>");

    // The same environment_ is reused, so the new window starts in the stored folder.
    delete editor_;
    open_editor();
    EXPECT_EQ(Dir1().path(), root_ + "/other");
    EXPECT_EQ(entries(File1()), std::vector<std::string>{"x.wav"});
}

// A folder that went away after it was listed cannot be read: clicking it
// says so and lists no file, so "Add All" adds none of the folder shown
// before.
TEST_F(AudioEditor, FolderThatCannotBeReadListsNothing) {
    environment_.audio_browse_path = music_ + "/";
    std::vector<platform::MessageRequest> messages;
    platform::set_message_box_handler([&](const platform::MessageRequest& request) {
        messages.push_back(request);
        return platform::MessageResult::Ok;
    });
    open_editor();
    ASSERT_EQ(File1().count(), 5);
    // sub is removed after it has been listed, so its entry is still there to click.
    fs::remove_all(music_ + "/sub");
    click_row(Dir1(), row_of(Dir1(), "sub"));
    EXPECT_EQ(File1().count(), 0);
    EXPECT_EQ(File1().path(), music_ + "/sub");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Screen Saver Audio Files");
    EXPECT_NE(messages[0].text.find(music_ + "/sub"), std::string::npos) << messages[0].text;
    // With no files listed, Add All adds nothing and raises no second message.
    click(button("Command2"));
    EXPECT_EQ(List2().count(), 0);
    EXPECT_EQ(messages.size(), 1u);
}

// After a click on a folder that cannot be read, a click, a double click or
// Enter on it says so once more, in the same words, and opens nothing.
enum class Gesture { Click, DoubleClick, Enter };

class UnreadableFolderGesture : public AudioEditor, public testing::WithParamInterface<Gesture> {};

TEST_P(UnreadableFolderGesture, SaysItCannotBeRead) {
    const std::string locked = music_ + "/locked";
    fs::create_directories(locked);
    test::write_midi_tune(locked + "/hidden.mid", 4);
    environment_.audio_browse_path = music_ + "/";
    std::vector<platform::MessageRequest> messages;
    platform::set_message_box_handler([&](const platform::MessageRequest& request) {
        messages.push_back(request);
        return platform::MessageResult::Ok;
    });
    // The folder is unreadable only while this object lives; when the system cannot make it so,
    // the test is skipped with the reason.
    const test::UnreadablePath unreadable(locked);
    if (!unreadable.unavailable().empty()) GTEST_SKIP() << unreadable.unavailable();
    open_editor();

    const int row = row_of(Dir1(), "locked");
    // The first click already brings the message; the gesture below must bring exactly one more.
    click_row(Dir1(), row);
    ASSERT_EQ(messages.size(), 1u);
    switch (GetParam()) {
        case Gesture::Click:
            click_row(Dir1(), row);
            break;
        case Gesture::DoubleClick:
            double_click_row(Dir1(), row);
            break;
        case Gesture::Enter:
            // The key is sent from another process, so the events are served until the second
            // message arrives or 5 seconds pass.
            test::command_output("xdotool windowfocus --sync " + std::to_string(editor_->winId()) +
                                 " key Return");
            test::pump_until([&] { return messages.size() > 1; }, 5000);
            break;
    }
    ASSERT_EQ(messages.size(), 2u);
    for (const platform::MessageRequest& message : messages) {
        EXPECT_EQ(message.title, "Screen Saver Audio Files");
        EXPECT_EQ(message.text, "The folder \"" + locked +
                                    "\" cannot be read, so none of its files can be listed.");
        EXPECT_EQ(message.icon, platform::MessageIcon::Warning);
    }
    // No gesture opens the folder: the folder box stays in music and the file box lists nothing.
    EXPECT_EQ(Dir1().path(), music_);
    EXPECT_EQ(File1().count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Gestures, UnreadableFolderGesture,
                         testing::Values(Gesture::Click, Gesture::DoubleClick, Gesture::Enter),
                         [](const auto& info) {
                             // Names each generated test after its gesture; the final empty name
                             // is returned only for values outside the three listed.
                             switch (info.param) {
                                 case Gesture::Click:
                                     return "Click";
                                 case Gesture::DoubleClick:
                                     return "DoubleClick";
                                 case Gesture::Enter:
                                     return "Enter";
                             }
                             return "";
                         });

// Enter on a folder entry opens it, as a double click does; every entry
// shows a folder icon.
TEST_F(AudioEditor, EnterOpensTheFolder) {
    open_editor();
    // Every folder entry has a non-null icon.
    for (int i = 0; i < Dir1().count(); ++i) EXPECT_FALSE(Dir1().item(i)->icon().isNull()) << i;
    // A single click selects music without opening it, so the Enter below is what opens it.
    click_row(Dir1(), row_of(Dir1(), "music"));
    ASSERT_EQ(Dir1().path(), root_);
    test::command_output("xdotool windowfocus --sync " + std::to_string(editor_->winId()) +
                         " key Return");
    EXPECT_TRUE(test::pump_until([&] { return Dir1().path() == music_; }, 5000));
    EXPECT_EQ(File1().path(), music_);
    EXPECT_TRUE(editor_->isVisible());
}

TEST_F(AudioEditor, FolderThatIsGoneFallsBackToTheNearestFolderAbove) {
    // Two levels are missing, so the editor falls back to music, the nearest folder that exists,
    // with its five files.
    environment_.audio_browse_path = music_ + "/gone/deeper/";
    open_editor();
    EXPECT_EQ(Dir1().path(), music_);
    EXPECT_EQ(File1().count(), 5);
}

TEST_F(AudioEditor, DriveThatCannotBeOpenedReturnsToTheBrowseFolder) {
    environment_.audio_browse_path = music_ + "/";
    open_editor();
    auto& drives = child<QComboBox>("Drive1");
    const QString home_drive = drives.currentText();
    // A drive entry that names no folder is added and then chosen with the keyboard from the open
    // popup.
    drives.addItem("/no-medium/");
    QStringList chosen;
    QObject::connect(&drives, &QComboBox::currentTextChanged,
                     [&](const QString& text) { chosen << text; });
    click(drives);
    QTest::keyClick(drives.view(), Qt::Key_End);
    QTest::keyClick(drives.view(), Qt::Key_Return);
    // The recorded change proves the bad drive really was chosen before the box went back to the
    // home drive.
    EXPECT_TRUE(test::pump_until([&] { return chosen.contains("/no-medium/"); }, 5000))
        << "the unreadable drive was chosen";
    EXPECT_EQ(drives.currentText(), home_drive);
    EXPECT_EQ(Dir1().path(), music_);
    EXPECT_EQ(File1().path(), music_);
}

TEST_F(AudioEditor, RootFolderGetsNoSecondSeparator) {
    environment_.audio_browse_path = "/";
    open_editor();
    // The root keeps a single "/" both in the file box and in the browse path stored when the
    // window closes.
    EXPECT_EQ(File1().path(), "/");
    editor_->reject();
    EXPECT_EQ(environment_.audio_browse_path, "/");
}

TEST_F(AudioEditor, PreviewPlaysOneAtATimeAndStopsWhenTheWindowCloses) {
    // Two 8-second files: one loud enough to pass the 1000 peak test, one silent, so each preview
    // outlasts the checks below.
    test::write_tone_wav(music_ + "/long.wav", 8000);
    test::write_silent_wav(music_ + "/quiet.wav", 8000);
    environment_.audio_browse_path = music_ + "/";
    open_editor();

    // Only output written after this mark counts, so sound from earlier tests cannot pass the
    // check.
    std::size_t mark = test::file_size(audio_output_file());
    double_click_row(File1(), row_of(File1(), "long.wav"));
    EXPECT_TRUE(
        test::pump_until([&] { return test::peak_since(audio_output_file(), mark) > 1000; }, 5000))
        << "the first preview sounds";

    // Each silence below is 600 ms of output after 400 ms that let the sound
    // already mixed drain: a preview that went on sounding, or stopped
    // later, fails.
    double_click_row(File1(), row_of(File1(), "quiet.wav"));
    let_output_play(400);
    mark = test::file_size(audio_output_file());
    let_output_play(600);
    EXPECT_EQ(test::peak_since(audio_output_file(), mark), 0)
        << "the second preview stopped the first";

    // The mark left after the silence is reused, so only this new preview can make the peak pass
    // 1000.
    double_click_row(File1(), row_of(File1(), "long.wav"));
    EXPECT_TRUE(
        test::pump_until([&] { return test::peak_since(audio_output_file(), mark) > 1000; }, 5000))
        << "the preview sounds again";
    // Closing the window has to stop the preview by itself; the following 600 ms must stay silent.
    editor_->reject();
    let_output_play(400);
    mark = test::file_size(audio_output_file());
    let_output_play(600);
    EXPECT_EQ(test::peak_since(audio_output_file(), mark), 0) << "closing the window stopped it";
}

}  // namespace
}  // namespace corvala
