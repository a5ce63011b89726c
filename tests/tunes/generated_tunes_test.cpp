// Every tune the build writes is a well-formed format 1 MIDI file that plays
// for one to three minutes with a tempo, at least two sounding parts, a
// melody shaped by velocity, parts that rise and fall together over the
// form, and no note left hanging; and the generator writes the same bytes
// every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "corvala_build_settings.h"
#include "smf_reader.h"

namespace corvala::tests {
namespace {

std::string tune_path(std::string_view name) {
    return std::string(CORVALA_TUNES_DIR "/") + std::string(name);
}

class GeneratedTune : public testing::TestWithParam<std::string_view> {
  protected:
    SmfFile file = read_smf(read_bytes(tune_path(GetParam())));
};

TEST_P(GeneratedTune, IsFormatOneWithATempoAndSeveralSoundingTracks) {
    EXPECT_EQ(file.format, 1);
    bool has_tempo = false;
    int tracks_with_notes = 0;
    for (const auto& track : file.tracks) {
        bool has_notes = false;
        for (const SmfEvent& event : track) {
            has_tempo |= event.status == 0xff && event.meta_type == 0x51;
            has_notes |= (event.status & 0xf0) == 0x90 && event.data[1] > 0;
        }
        tracks_with_notes += has_notes;
    }
    EXPECT_TRUE(has_tempo);
    EXPECT_GE(tracks_with_notes, 2);
}

// A note struck again before its release, or never released, hangs or
// clicks in the synthesizer.
TEST_P(GeneratedTune, ReleasesEveryNoteBeforeStrikingItAgain) {
    for (size_t index = 0; index < file.tracks.size(); ++index) {
        std::map<std::pair<int, int>, uint32_t> sounding;
        for (const SmfEvent& event : file.tracks[index]) {
            int kind = event.status & 0xf0;
            if (event.status >= 0xf0 || (kind != 0x80 && kind != 0x90)) continue;
            std::pair key{event.status & 0x0f, int(event.data[0])};
            bool on = kind == 0x90 && event.data[1] > 0;
            if (on) {
                EXPECT_FALSE(sounding.contains(key))
                    << "track " << index << " strikes pitch " << key.second << " again at tick "
                    << event.tick;
                sounding[key] = event.tick;
            } else {
                EXPECT_TRUE(sounding.erase(key) == 1)
                    << "track " << index << " releases silent pitch " << key.second << " at tick "
                    << event.tick;
            }
        }
        for (const auto& [key, tick] : sounding)
            ADD_FAILURE() << "track " << index << " never releases pitch " << key.second
                          << " struck at tick " << tick;
    }
}

// Phrases swell and fall through the melody's velocities, well beyond the
// few steps that the accents on the beats add.
TEST_P(GeneratedTune, ShapesItsMelodyThroughVelocity) {
    std::set<int> velocities;
    for (const auto& track : file.tracks) {
        bool melody = false;
        for (const SmfEvent& event : track) {
            if (event.status == 0xff && event.meta_type == 0x03)
                melody = std::string(event.data.begin(), event.data.end()) == "Melody";
            if (melody && (event.status & 0xf0) == 0x90 && event.data[1] > 0)
                velocities.insert(event.data[1]);
        }
    }
    ASSERT_FALSE(velocities.empty());
    EXPECT_GE(*velocities.rbegin() - *velocities.begin(), 24);
}

// Beyond its phrases, the whole tune rises and falls: every part follows
// one expression curve that spans at least 4 dB, the synthesizer's gain
// going with 40 log10 of the value.
TEST_P(GeneratedTune, RisesAndFallsThroughExpressionInEveryPart) {
    for (size_t index = 1; index < file.tracks.size(); ++index) {
        int softest = 127;
        int loudest = 0;
        for (const SmfEvent& event : file.tracks[index]) {
            if ((event.status & 0xf0) != 0xb0 || event.data[0] != 11) continue;
            softest = std::min<int>(softest, event.data[1]);
            loudest = std::max<int>(loudest, event.data[1]);
        }
        ASSERT_GT(loudest, 0) << "track " << index << " has no expression";
        EXPECT_GE(40 * std::log10(double(loudest) / softest), 4.0) << "track " << index;
    }
}

TEST_P(GeneratedTune, PlaysForOneToThreeMinutes) {
    double seconds = duration_seconds(file);
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 180.0);
}

INSTANTIATE_TEST_SUITE_P(DefaultTunes, GeneratedTune, testing::ValuesIn(build::default_tunes),
                         [](const auto& info) {
                             std::string name(info.param);
                             return name.substr(0, name.find('.'));
                         });

TEST(TuneGenerator, WritesTheSameBytesOnEveryRun) {
    namespace fs = std::filesystem;
    fs::path again = fs::path(testing::TempDir()) / "tunes_again";
    fs::create_directories(again);
    std::string command = std::string("\"" CORVALA_TUNE_GENERATOR "\" \"") + again.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::set<std::string> written;
    for (const auto& entry : fs::directory_iterator(again)) written.insert(entry.path().filename());
    EXPECT_EQ(written,
              std::set<std::string>(build::default_tunes.begin(), build::default_tunes.end()));
    for (std::string_view name : build::default_tunes)
        EXPECT_EQ(read_bytes((again / name).string()), read_bytes(tune_path(name))) << name;
    fs::remove_all(again);
}

}  // namespace
}  // namespace corvala::tests
