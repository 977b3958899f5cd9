// Without any sound device (a server, CI): the device answers as it would with one, effects
// play nothing, and nothing waits for a sound that cannot come.
#include <gtest/gtest.h>

#include "sound/effect_player.h"
#include "sound/qt_audio.h"
#include "sound_test_files.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

// Bounds the waits for a song to end; each wait returns as soon as the answer comes.
constexpr int kSettleMs = 10000;

TEST(SilentSoundTest, MusicKeepsItsClockAndEffectsPlayNothing) {
    // Fails at once where a sound server is reachable, because the test covers running without
    // one.
    ASSERT_FALSE(HaveAudioOutput()) << "this test runs with no sound server to reach";
    test::TempDir dir;
    test::RealMusicDevice device;

    const std::string midi = dir.file("battle.mid");
    test::WriteFile(midi, test::TwoTempoSong());
    device("Open \"" + midi + "\" alias bgm");
    // The length comes from the song's tempo map, so it reads the same with or without output.
    EXPECT_EQ(device("Status bgm length"), "1750");
    device("Play  bgm from 0 notify");
    EXPECT_EQ(device("Status bgm mode"), "playing");
    // Starting 50 ms before the end, the song must stop by its own clock even though nothing is
    // played.
    device("Play bgm from 1700 notify");
    EXPECT_TRUE(test::AnswersWithin(device, "Status bgm mode", "stopped", kSettleMs));
    device("Close bgm");

    const std::string wave = dir.file("town.wav");
    test::WriteTone(wave, 1200);
    device("Open \"" + wave + "\" alias bgm");
    EXPECT_EQ(device("Status bgm length"), "1200");
    // 200 ms of the 1200 ms tone are left to run.
    device("Play bgm from 1000 notify");
    EXPECT_EQ(device("Status bgm mode"), "playing");
    EXPECT_TRUE(test::AnswersWithin(device, "Status bgm mode", "stopped", kSettleMs));

    test::WriteTone(dir.file("0.wav"), 300);
    EffectPlayer effects(dir.path());
    effects.play(0);
    // An effect played without output leaves nothing listed as sounding.
    EXPECT_TRUE(effects.sounding().empty());
}

TEST(SilentSoundTest, WithoutASoundFontAMidiFileOpensNothing) {
    test::TempDir dir;
    const std::string song = dir.file("battle.mid");
    test::WriteFile(song, test::TwoTempoSong());
    MidiMusicBackend midi({dir.file("missing.sf2"), dir.file("battle.mid")});
    // One offered path does not exist and the other is the song itself. So no sound font loads,
    // the song does not open, and its length stays 0.
    EXPECT_FALSE(midi.open(song));
    EXPECT_EQ(midi.lengthMs(), 0);
}

} // namespace
} // namespace vk2
