// The music as a player hears it: what the null sink plays, recorded from its monitor, after each
// command. Loops sound every time, a file's first play sounds at once, a resume picks up where the
// music stopped, and the music sits under the effects.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "midi_bytes.h"
#include "sink_recorder.h"
#include "sound/effect_player.h"
#include "sound/qt_audio.h"
#include "sound/wave_file.h"
#include "sound_test_files.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

using namespace std::chrono_literals;
using Clock = test::SinkRecorder::Clock;

// Far beyond what a player accepts, far below the faults seen (sound 10 s late, or never).
constexpr auto kPromptly = 1000ms;
constexpr int kSettleMs = 10000;

long long Ms(Clock::duration d) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

class MusicHeardTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(HaveAudioOutput()) << "the test's null sound server is not running";
        ASSERT_TRUE(recorder.ready()) << "the null sink's monitor cannot be recorded";
        // What an earlier test left sounding dies away first.
        ASSERT_TRUE(WaitFor(
            [&] {
                const Clock::time_point now = Clock::now();
                return recorder.levelDb(now - 200ms, now) < test::SinkRecorder::kHeardDb;
            },
            kSettleMs));
    }
    std::string open(const std::string& path) { return device("Open \"" + path + "\" alias bgm"); }
    // Runs the event loop for a while, as the window does between clock ticks.
    static void Idle(std::chrono::milliseconds span) {
        WaitFor([] { return false; }, static_cast<int>(span.count()));
    }
    // Sends a play command and returns how long the sink took to sound it.
    std::optional<Clock::duration> playAndListen(const std::string& command) {
        const Clock::time_point sent = Clock::now();
        device(command);
        Idle(std::chrono::duration_cast<std::chrono::milliseconds>(kPromptly));
        const std::optional<Clock::time_point> heard = recorder.soundStarts(sent, sent + kPromptly);
        if (!heard) return std::nullopt;
        return *heard - sent;
    }

    test::TempDir dir;
    test::SinkRecorder recorder;
    test::RealMusicDevice device;
};

// The rules loop the music by playing it again from 0 on a clock tick that finds it stopped; the
// tick may come at once or up to a second later.
TEST_F(MusicHeardTest, AMidiSongSoundsEveryTimeItLoops) {
    const std::string path = dir.file("loop.mid");
    test::WriteFile(path, test::SimpleSong(4, 300000)); // 1.2 seconds
    open(path);
    for (int play = 0; play < 4; ++play) {
        SCOPED_TRACE(play);
        const Clock::time_point sent = Clock::now();
        const std::optional<Clock::duration> latency =
            playAndListen(play == 0 ? "Play  bgm from 0 notify" : "play bgm from 0");
        ASSERT_TRUE(latency) << "the song is silent";
        ASSERT_TRUE(test::AnswersWithin(device, "Status bgm mode", "stopped", kSettleMs));
        const Clock::time_point ended = Clock::now();
        std::printf("MIDI play %d: heard after %lld ms, %.1f dBFS over %lld ms\n", play, Ms(*latency),
                    recorder.levelDb(sent + *latency, ended), Ms(ended - sent));
        Idle(std::chrono::milliseconds(play * 400)); // the next tick comes a little later each time
    }
}

TEST_F(MusicHeardTest, AWaveFileSoundsAtOnceTheFirstTimeItPlays) {
    const std::string path = dir.file("fanfare.wav");
    test::WriteTone(path, 3000);
    open(path);
    Idle(2000ms); // chosen before the battle starts: the file waits
    const std::optional<Clock::duration> latency = playAndListen("Play  bgm from 0 notify");
    ASSERT_TRUE(latency) << "nothing sounded within " << Ms(kPromptly) << " ms";
    const Clock::time_point heard = Clock::now() - kPromptly + *latency;
    std::printf("WAV first play: heard after %lld ms at %.1f dBFS (the file: -23.8 dBFS)\n", Ms(*latency),
                recorder.levelDb(heard + 100ms, heard + 600ms));
}

// A sweep's pitch tells which part of the file sounds: after a resume it is the part where the
// music stopped, not the start.
TEST_F(MusicHeardTest, AResumedWaveFileGoesOnWhereItStopped) {
    const std::string path = dir.file("sweep.wav");
    test::WriteSweep(path, 4000);
    open(path);
    device("Play  bgm from 0 notify");
    Idle(1500ms);
    device("Stop bgm");
    const Clock::time_point stopped = Clock::now();
    const std::int64_t stoppedAt = std::stoll(device("Status bgm position"));
    Idle(500ms);
    std::printf("WAV paused: %.1f dBFS from 200 ms after the stop\n",
                recorder.levelDb(stopped + 200ms, stopped + 500ms));

    const Clock::time_point sent = Clock::now();
    const std::optional<Clock::duration> latency =
        playAndListen("Play bgm from " + std::to_string(stoppedAt - 4) + " notify");
    ASSERT_TRUE(latency) << "nothing sounded after the resume";
    const Clock::time_point heard = sent + *latency;
    const double position =
        test::SweepPositionMs(recorder.samples(heard + 20ms, heard + 120ms), test::SinkRecorder::kRate) - 70;
    std::printf("WAV resume from %lld: heard after %lld ms, at %.0f ms of the file\n",
                static_cast<long long>(stoppedAt), Ms(*latency), position);
    EXPECT_NEAR(position, static_cast<double>(stoppedAt), 250);
}

// The effects play their files as they are; the music is set a few decibels under them.
TEST_F(MusicHeardTest, MusicSitsAFewDecibelsUnderTheEffects) {
    double effectsDb = 0;
    int effects = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VK2_SOUND_FOLDER)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                              std::istreambuf_iterator<char>()};
        const std::optional<WaveSound> wave = ReadWave(bytes);
        ASSERT_TRUE(wave) << entry.path();
        effectsDb += test::RmsDb(wave->samples);
        ++effects;
    }
    ASSERT_GT(effects, 0);
    effectsDb /= effects;

    const std::string path = dir.file("band.mid");
    test::WriteFile(path, test::BandSong());
    open(path);
    const Clock::time_point sent = Clock::now();
    device("Play  bgm from 0 notify");
    ASSERT_TRUE(test::AnswersWithin(device, "Status bgm mode", "stopped", kSettleMs));
    const double musicDb = recorder.levelDb(sent + 200ms, sent + 3800ms);
    std::printf("effects %.1f dBFS on average, MIDI music %.1f dBFS\n", effectsDb, musicDb);
    EXPECT_LT(musicDb, effectsDb - 1);
    EXPECT_GT(musicDb, effectsDb - 8);
}

} // namespace
} // namespace vk2
