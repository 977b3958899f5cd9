// The real back ends on a sound device (a null sink of a private sound server): music files made
// by the test play, report their length and tempo, end and start again; effects cut each other;
// files that are not music open nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "midi_bytes.h"
#include "sound/effect_player.h"
#include "sound/qt_audio.h"
#include "sound_test_files.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

using test::AnswersWithin;

// Generous bounds for a busy machine; the tests wait only as long as the sound takes.
constexpr int kSettleMs = 10000;

class SoundOutputTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(HaveAudioOutput()) << "the test's null sound server is not running"; }
    std::string open(const std::string& path) { return device("Open \"" + path + "\" alias bgm"); }

    test::TempDir dir;
    test::RealMusicDevice device;
};

TEST_F(SoundOutputTest, AWaveFilePlaysEndsAndLoops) {
    const std::string path = dir.file("town theme.wav");
    test::WriteTone(path, 2500);
    EXPECT_EQ(open(path), "");
    EXPECT_EQ(device("Status bgm length"), "2500");
    EXPECT_EQ(device("Status bgm mode"), "stopped");
    EXPECT_EQ(device("Status bgm tempo"), "");

    device("Play  bgm from 0 notify");
    EXPECT_EQ(device("Status bgm mode"), "playing");
    EXPECT_TRUE(WaitFor([&] { return std::stoll(device("Status bgm position")) > 0; }, kSettleMs));

    device("Stop bgm");
    EXPECT_EQ(device("Status bgm mode"), "stopped");
    device("Play bgm from 2200 notify");
    EXPECT_GE(std::stoll(device("Status bgm position")), 2000);
    EXPECT_TRUE(AnswersWithin(device, "Status bgm mode", "stopped", kSettleMs)) << "the music never ended";

    device("play bgm from 0");
    EXPECT_EQ(device("Status bgm mode"), "playing");
    device("Stop bgm");
    device("Close bgm");
    EXPECT_EQ(device("Status bgm mode"), "");
}

TEST_F(SoundOutputTest, AMidiFileReportsItsOwnLengthTempoAndEnd) {
    const std::string path = dir.file("battle.mid");
    test::WriteFile(path, test::TwoTempoSong());
    EXPECT_EQ(open(path), "");
    EXPECT_EQ(device("Status bgm length"), "1750");
    EXPECT_EQ(device("Status bgm tempo"), "120");

    device("Play bgm from 1200 notify");
    EXPECT_EQ(device("Status bgm mode"), "playing");
    EXPECT_GE(std::stoll(device("Status bgm position")), 1200);
    EXPECT_EQ(device("Status bgm tempo"), "160");
    EXPECT_TRUE(AnswersWithin(device, "Status bgm mode", "stopped", kSettleMs));
    EXPECT_EQ(device("Status bgm position"), "1750");

    device("play bgm from 0");
    EXPECT_EQ(device("Status bgm tempo"), "120");
    device("Stop bgm");
    const std::string stoppedAt = device("Status bgm position");
    EXPECT_EQ(device("Status bgm mode"), "stopped");
    EXPECT_EQ(device("Status bgm position"), stoppedAt) << "a stopped song stays where it stopped";
}

// The position of a song is the music played. A program busy elsewhere keeps the sink from asking
// for samples, and the song waits with it: a pause taken then resumes where the player stopped
// hearing it, and the song ends when its last note has been heard, not when its length has passed.
TEST_F(SoundOutputTest, AMidiSongStandsWhereTheMusicHeardStandsWhenTheProgramIsBusy) {
    const std::string path = dir.file("march.mid");
    test::WriteFile(path, test::SimpleSong(8, 500000)); // four seconds
    open(path);
    device("Play bgm from 0 notify");
    std::this_thread::sleep_for(std::chrono::milliseconds(2000)); // no events: the sink is not fed
    const std::int64_t heard = std::stoll(device("Status bgm position"));
    EXPECT_LT(heard, 1000);
    EXPECT_EQ(device("Status bgm mode"), "playing");

    EXPECT_TRUE(WaitFor([&] { return std::stoll(device("Status bgm position")) > heard; }, kSettleMs))
        << "the song does not go on once the program is free";
}

TEST_F(SoundOutputTest, FilesThatAreNotMusicOpenNothingAndTheCallerGoesOn) {
    std::vector<std::uint8_t> noise(5000);
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 7919 % 251);
    test::WriteFile(dir.file("noise.mp3"), noise);
    test::WriteFile(dir.file("empty.wav"), {});
    test::WriteFile(dir.file("letter.wma"), {'D', 'e', 'a', 'r', ' ', 's', 'i', 'r'});
    std::vector<std::uint8_t> cut = test::TwoTempoSong();
    cut.resize(cut.size() - 4); // the last track loses its end
    test::WriteFile(dir.file("cut.mid"), cut);
    test::WriteFile(dir.file("smpte.mid"), test::MidiFile(0, 0xE728, {test::EndOfTrack(0)}));

    for (const char* name :
         {"noise.mp3", "empty.wav", "letter.wma", "cut.mid", "smpte.mid", "vanished.mp3"}) {
        EXPECT_EQ(open(dir.file(name)), "") << name;
        EXPECT_EQ(device("Status bgm length"), "") << name;
        device("Play  bgm from 0 notify");
        EXPECT_EQ(device("Status bgm mode"), "") << name;
    }
    // The device still works afterwards.
    const std::string good = dir.file("good.wav");
    test::WriteTone(good, 500);
    open(good);
    EXPECT_EQ(device("Status bgm length"), "500");
}

TEST_F(SoundOutputTest, ANewEffectCutsTheOneStillSounding) {
    test::WriteTone(dir.file("1.wav"), 800);
    test::WriteTone(dir.file("2.wav"), 300);
    EffectPlayer effects(dir.path());
    effects.play(1);
    EXPECT_TRUE(WaitFor([&] { return effects.sounding() == std::vector<int>{1}; }, kSettleMs));
    effects.play(2);
    EXPECT_TRUE(WaitFor([&] { return effects.sounding() == std::vector<int>{2}; }, kSettleMs));
    EXPECT_TRUE(WaitFor([&] { return effects.sounding().empty(); }, kSettleMs)) << "the effect never ended";

    effects.play(3); // no such file
    EXPECT_TRUE(effects.sounding().empty());
}

} // namespace
} // namespace vk2
