// The caption and audio list files: a file keeps every entry while the show
// takes its limits and the audio filter, and every entry, however awkward,
// comes back exactly as saved.
#include "saver/settings/list_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/core/file_io.h"
#include "tests/startup/fresh_startup_test.h"
#include "tests/support/temp_home.h"
#include "tests/support/unreadable_path.h"

namespace corvala {
namespace {

// Adds helpers for writing sized files under the temporary home's root and for building caption
// text.
class ListFilesTest : public test::FreshStartupTest {
  protected:
    // Writes size bytes of 'x'; the audio tests rely on the size, since entries for files of 0 or
    // 1 byte are dropped from the show's list.
    std::string file_of_size(const std::string& name, std::size_t size) {
        const std::string path = home_.root() + "/" + name;
        EXPECT_TRUE(platform::write_file_atomically(path, std::string(size, 'x')).ok());
        return path;
    }
    // Builds "caption 1" to "caption N", each ended by CRLF, the line ending saved list files use.
    static std::string lines(int count) {
        std::string text;
        for (int i = 1; i <= count; ++i) text += "caption " + std::to_string(i) + "\r\n";
        return text;
    }
};

// A missing file and an empty file both load as empty lists rather than failing.
TEST_F(ListFilesTest, MissingOrEmptyFilesGiveEmptyLists) {
    load_captions(lists_, environment_);
    load_audio_list(lists_, environment_);
    EXPECT_TRUE(lists_.captions.empty());
    EXPECT_TRUE(lists_.audio_list.empty());
    ASSERT_TRUE(platform::write_file_atomically(caption_file_path(environment_), "").ok());
    load_captions(lists_, environment_);
    EXPECT_TRUE(lists_.captions.empty());
}

// load_captions returns the whole file, 101 entries here, while lists_.captions keeps the first
// 100, ending at "caption 100"; save_captions writes all 120 entries yet trims the show's list to
// 100.
TEST_F(ListFilesTest, ALongerCaptionListIsKeptWholeAndTheShowTakesTheFirstHundred) {
    ASSERT_TRUE(platform::write_file_atomically(caption_file_path(environment_), lines(100)).ok());
    EXPECT_EQ(load_captions(lists_, environment_).size(), 100u);
    EXPECT_EQ(lists_.captions.size(), 100u);
    ASSERT_TRUE(platform::write_file_atomically(caption_file_path(environment_), lines(101)).ok());
    EXPECT_EQ(load_captions(lists_, environment_).size(), 101u);
    ASSERT_EQ(lists_.captions.size(), 100u);
    EXPECT_EQ(lists_.captions.back(), "caption 100");

    std::vector<std::string> long_list;
    for (int i = 0; i < 120; ++i) long_list.push_back("c" + std::to_string(i));
    ASSERT_TRUE(save_captions(lists_, environment_, long_list).ok());
    EXPECT_EQ(lists_.captions.size(), 100u);
    EXPECT_EQ(read_list_file(caption_file_path(environment_)), long_list);
}

// Commas, quotes, leading and trailing blanks, an empty entry, a tab and multibyte UTF-8 must each
// load back byte for byte.
TEST_F(ListFilesTest, AwkwardCaptionsRoundTripExactly) {
    const std::vector<std::string> captions = {"Hello, world",
                                               "\"In quotes\"",
                                               "  leading blanks",
                                               "trailing blank ",
                                               "",
                                               "He said \"hi\"",
                                               "Caf\xc3\xa9 \xe2\x82\xac 5",
                                               "\ttabbed",
                                               "plain caption"};
    ASSERT_TRUE(save_captions(lists_, environment_, captions).ok());
    EXPECT_EQ(load_captions(lists_, environment_), captions);
    // The file must hold the UTF-8 bytes themselves, not another encoding of them.
    EXPECT_NE(platform::read_whole_file(caption_file_path(environment_))
                  ->find("Caf\xc3\xa9 \xe2\x82\xac 5"),
              std::string::npos)
        << "stored as UTF-8";
}

// A plain file without the saved format splits on commas as well as lines, drops leading blanks
// and removes surrounding quotes, so "one, two" gives two captions.
TEST_F(ListFilesTest, PlainLinesWrittenBeforeReadAsTheyAlwaysDid) {
    ASSERT_TRUE(platform::write_file_atomically(caption_file_path(environment_),
                                                "one, two\r\n   three\r\n\"four\"\r\n")
                    .ok());
    load_captions(lists_, environment_);
    EXPECT_EQ(lists_.captions, (std::vector<std::string>{"one", "two", "three", "four"}));
}

// Of a two-byte, a one-byte, a zero-byte, a missing file and a folder, only the two-byte file
// stays in the show's list, while the file and load_audio_list's return keep all five entries in
// order.
TEST_F(ListFilesTest, AudioEntriesOfMissingOrTinyFilesAreDropped) {
    const auto two = file_of_size("two bytes, really.wav", 2);
    const auto one = file_of_size("one.wav", 1);
    const auto none = file_of_size("zero.wav", 0);
    const std::vector<std::string> list = {one, two, home_.root() + "/missing.mid", none,
                                           home_.root()};
    ASSERT_TRUE(save_audio_list(lists_, environment_, list).ok());
    EXPECT_EQ(lists_.audio_list, (std::vector<std::string>{two}));
    EXPECT_EQ(load_audio_list(lists_, environment_), list) << "the file keeps them";
    EXPECT_EQ(lists_.audio_list, (std::vector<std::string>{two}));
}

// The missing first entry is passed over before counting, so 500 copies of tune fill the show's
// list and last, the 502nd entry, is left out although it exists.
TEST_F(ListFilesTest, TheShowPlaysTheFirstFiveHundredFilesThatExist) {
    const auto tune = file_of_size("tune.mid", 100);
    const auto last = file_of_size("last.mid", 100);
    std::string text = "/missing.mid\r\n";
    for (int i = 0; i < 500; ++i) text += tune + "\r\n";
    ASSERT_TRUE(
        platform::write_file_atomically(audio_file_path(environment_), text + last + "\r\n").ok());
    EXPECT_EQ(load_audio_list(lists_, environment_).size(), 502u);
    EXPECT_EQ(lists_.audio_list, std::vector<std::string>(500, tune));
}

// An empty list writes a zero-byte file, not a lone line ending.
TEST_F(ListFilesTest, AnEmptyListSavesAnEmptyFile) {
    ASSERT_TRUE(save_captions(lists_, environment_, {}).ok());
    EXPECT_EQ(platform::read_whole_file(caption_file_path(environment_)), "");
}

// Only a mark that opens the file is a byte-order mark.
TEST_F(ListFilesTest, AFirstCaptionStartingWithUFEFFComesBackWithIt) {
    const std::string mark = "\xEF\xBB\xBF";
    // A mark at the start of the first caption, a caption that is only the mark, and one at the
    // start of the third must all survive a save and load.
    const std::vector<std::string> captions = {mark + "first", mark, mark + "third"};
    ASSERT_TRUE(save_captions(lists_, environment_, captions).ok());
    EXPECT_EQ(load_captions(lists_, environment_), captions);
    // A file written elsewhere that opens with the mark loses it on load, so its first entry reads
    // "older".
    ASSERT_TRUE(
        platform::write_file_atomically(caption_file_path(environment_), mark + "older\r\nfile\r\n")
            .ok());
    EXPECT_EQ(load_captions(lists_, environment_), (std::vector<std::string>{"older", "file"}));
}

TEST_F(ListFilesTest, NewListFilesFollowTheUmask) {
    for (const mode_t mask : {mode_t{077}, mode_t{022}}) {
        std::filesystem::remove(caption_file_path(environment_));
        // Each pass removes the file so the save creates it anew, giving 0666 less the umask: 0600
        // under 077, 0644 under 022; the old umask is put back before the ASSERT below can return
        // early.
        const mode_t before = ::umask(mask);
        const auto result = save_captions(lists_, environment_, {"c"});
        ::umask(before);
        ASSERT_TRUE(result.ok());
        struct stat st {};
        ASSERT_EQ(::stat(caption_file_path(environment_).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << std::oct << mask;
    }
}

}  // namespace
}  // namespace corvala

namespace corvala {
namespace {

struct RoundTrip {
    const char* name;
    std::string text;
};

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

// Each text is UTF-8 given as escaped bytes, so the source itself stays ASCII.
const auto text_cases = testing::Values(
    RoundTrip{"cyrillic",
              "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xd0\xbc\xd0\xb8\xd1\x80"},
    RoundTrip{"cjk", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"},
    RoundTrip{"emoji", "Snow \xe2\x9d\x84\xef\xb8\x8f \xf0\x9f\x8e\x84"},
    RoundTrip{"accented_latin",
              "No\xc3\xabl \xc3\xa0 la cr\xc3\xa8me br\xc3\xbbl\xc3\xa9"
              "e \xe2\x82\xac"});
const auto case_name = [](const auto& info) { return std::string(info.param.name); };

// Reuses ListFilesTest's fixture and helpers with one text per instance.
class TextRoundTrip : public ListFilesTest, public testing::WithParamInterface<RoundTrip> {};

TEST_P(TextRoundTrip, ThroughTheCaptionList) {
    ASSERT_TRUE(save_captions(lists_, environment_, {GetParam().text, "plain"}).ok());
    // The saved file must be exactly the texts, each followed by CRLF, with nothing before the
    // first.
    EXPECT_EQ(platform::read_whole_file(caption_file_path(environment_)),
              GetParam().text + "\r\nplain\r\n");
    // Clearing first makes the check show what the file holds, not what save_captions left in the
    // list.
    lists_.captions.clear();
    load_captions(lists_, environment_);
    EXPECT_EQ(lists_.captions, (std::vector<std::string>{GetParam().text, "plain"}));
}

TEST_P(TextRoundTrip, ThroughTheAudioListInAFolderOfThatName) {
    // Both the folder and the file carry the text in their names, so the stored path holds it
    // twice and must still reach the 100-byte file.
    std::filesystem::create_directories(home_.root() + "/" + GetParam().text);
    const auto tune = file_of_size(GetParam().text + "/" + GetParam().text + ".mid", 100);
    ASSERT_TRUE(save_audio_list(lists_, environment_, {tune}).ok());
    lists_.audio_list.clear();
    load_audio_list(lists_, environment_);
    EXPECT_EQ(lists_.audio_list, (std::vector<std::string>{tune}));
}

INSTANTIATE_TEST_SUITE_P(Texts, TextRoundTrip, text_cases, case_name);

TEST_F(ListFilesTest, ListsWrittenInWindows1252ReadAsBefore) {
    // Pins an earlier version's files: "Café € 5" and "C:\Musik\Über.mid".
    ASSERT_TRUE(platform::write_file_atomically(caption_file_path(environment_),
                                                "Caf\xe9 \x80 5\r\nplain\r\n")
                    .ok());
    // Bytes that are not valid UTF-8 are read as Windows-1252 and come back converted to UTF-8.
    load_captions(lists_, environment_);
    EXPECT_EQ(lists_.captions, (std::vector<std::string>{"Caf\xc3\xa9 \xe2\x82\xac 5", "plain"}));
    const auto tune = file_of_size(
        "\xc3\x9c"
        "ber.mid",
        100);
    // The list names the file in its single-byte form, yet the entry must resolve to the
    // UTF-8-named file created above.
    ASSERT_TRUE(platform::write_file_atomically(audio_file_path(environment_), home_.root() +
                                                                                   "/\xdc"
                                                                                   "ber.mid\r\n")
                    .ok());
    load_audio_list(lists_, environment_);
    EXPECT_EQ(lists_.audio_list, (std::vector<std::string>{tune}));
}

TEST_F(ListFilesTest, AFailedSaveNamesTheFileAndKeepsTheOldList) {
    ASSERT_TRUE(save_captions(lists_, environment_, {"old"}).ok());
    // Any leftover lock is removed and a folder put in its place, so the save cannot take the
    // lock; the result names the list file, not the lock, and the file still holds "old".
    std::filesystem::remove(caption_file_path(environment_) + ".lock");
    std::filesystem::create_directory(caption_file_path(environment_) + ".lock");
    const auto result = save_captions(lists_, environment_, {"new"});
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.path, caption_file_path(environment_));
    load_captions(lists_, environment_);
    EXPECT_EQ(lists_.captions, (std::vector<std::string>{"old"}));
}

TEST_F(ListFilesTest, AListThatCannotBeReadIsNeverReplaced) {
    ASSERT_TRUE(save_captions(lists_, environment_, {"the user's"}).ok());
    {
        // Mode 0200 leaves the file writable but not readable; a save must then refuse rather than
        // overwrite a list it could not read first.
        const test::UnreadablePath unreadable(caption_file_path(environment_), 0200);
        // UnreadablePath reports when the restriction could not take effect, and the test is
        // skipped then rather than passing by chance.
        if (!unreadable.unavailable().empty()) GTEST_SKIP() << unreadable.unavailable();
        const auto result = save_captions(lists_, environment_, {"typed over an empty editor"});
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.path, caption_file_path(environment_));
        EXPECT_NE(result.reason.find("cannot be read"), std::string::npos) << result.reason;
    }
    // Once the scope ends and the file is readable again, loading shows the user's caption
    // unchanged.
    load_captions(lists_, environment_);
    EXPECT_EQ(lists_.captions, (std::vector<std::string>{"the user's"}));
}

}  // namespace
}  // namespace corvala
