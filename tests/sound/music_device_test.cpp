// The music device driven by the exact strings the rules send, against a fake back end.
#include "sound/music_device.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace vk2 {
namespace {

// Records what the device asked and answers with whatever the test set.
class FakeBackend : public MusicBackend {
  public:
    // Setting this to false makes every open fail, which leaves the device with nothing open.
    bool opens = true;
    // Set by play and cleared by stop; tests also clear it directly to imitate music that ran out.
    bool sounding = false;
    // Reported by "Status bgm length", and it is also the upper bound for play positions.
    std::int64_t length = 183000;
    std::int64_t position = 0;
    // Left empty for the audio back end, and the fixture sets the MIDI back end to 120.
    std::optional<int> tempo;
    // Each back-end call in order, with its argument, so tests can compare whole sequences.
    std::vector<std::string> calls;

    bool open(const std::string& path) override {
        calls.push_back("open " + path);
        return opens;
    }
    void close() override { calls.push_back("close"); }
    void play(std::int64_t fromMs) override {
        calls.push_back("play " + std::to_string(fromMs));
        sounding = true;
    }
    void stop() override {
        calls.push_back("stop");
        sounding = false;
    }
    bool playing() override { return sounding; }
    std::int64_t lengthMs() override { return length; }
    std::int64_t positionMs() override { return position; }
    std::optional<int> tempoBpm() override { return tempo; }
};

class MusicDeviceTest : public testing::Test {
  protected:
    // Gives the MIDI file an "MThd" start and the audio file an "ID3" start, so the files differ
    // by content and not only by extension.
    MusicDeviceTest() {
        std::ofstream(midiPath, std::ios::binary) << "MThd";
        std::ofstream(audioPath, std::ios::binary) << "ID3";
        midi.tempo = 120;
    }
    // Quotes the path because the fixture's names contain blanks.
    std::string openCommand(const std::string& path) const { return "Open \"" + path + "\" alias bgm"; }

    test::TempDir dir;
    std::string midiPath = dir.file("battle theme.mid");
    std::string audioPath = dir.file("town.mp3");
    FakeBackend midi;
    FakeBackend audio;
    // Declared after both back ends, so members are constructed in order and they already exist
    // when the device takes them.
    MusicDevice device{midi, audio};
};

TEST_F(MusicDeviceTest, ABattleOpensPlaysLoopsPausesAndResumesThroughTheRulesStrings) {
    // With nothing open yet, Stop and Close answer empty and leave no call in either log.
    EXPECT_EQ(device.command("Stop bgm"), "");
    EXPECT_EQ(device.command("Close bgm"), "");
    EXPECT_EQ(device.command(openCommand(audioPath)), "");
    EXPECT_EQ(device.command("Status bgm length"), "183000");
    EXPECT_EQ(device.command("Play  bgm from 0 notify"), "");
    EXPECT_EQ(device.command("Status bgm mode"), "playing");

    // Clearing the flag imitates the back end finishing on its own, without any stop call.
    audio.sounding = false; // the music ran out; the next tick starts it again
    EXPECT_EQ(device.command("Status bgm mode"), "stopped");
    EXPECT_EQ(device.command("play bgm from 0"), "");
    EXPECT_EQ(device.command("Status bgm mode"), "playing");

    audio.position = 5000;
    EXPECT_EQ(device.command("Status bgm position"), "5000");
    EXPECT_EQ(device.command("Stop bgm"), "");
    EXPECT_EQ(device.command("Play bgm from 4996 notify"), "");
    EXPECT_EQ(device.command("Stop bgm"), "");
    EXPECT_EQ(device.command("Close bgm"), "");

    // The stop and close issued before the open are absent, and each play carries the position it
    // was given.
    const std::vector<std::string> expected{"open " + audioPath, "play 0", "play 0", "stop",
                                            "play 4996",         "stop",   "close"};
    EXPECT_EQ(audio.calls, expected);
    EXPECT_TRUE(midi.calls.empty());
}

TEST_F(MusicDeviceTest, MidiFilesGoToTheSynthesizerByTheirContentAndReportTheirTempo) {
    const std::string disguised = dir.file("really midi.mp3");
    std::ofstream(disguised, std::ios::binary) << "MThd";
    // The ".mp3" name still reaches the MIDI back end, so the choice follows the "MThd" content.
    device.command(openCommand(disguised));
    EXPECT_EQ(device.command("Status bgm tempo"), "120");
    device.command("Close bgm");
    device.command(openCommand(audioPath));
    EXPECT_EQ(device.command("Status bgm tempo"), "") << "recorded audio has no tempo to report";
    EXPECT_EQ(midi.calls, (std::vector<std::string>{"open " + disguised, "close"}));
}

TEST_F(MusicDeviceTest, KeywordsInAnyCaseAndExtraBlanksAreTheSameCommand) {
    for (const char* open :
         {"open \"%s\" ALIAS BGM", "OPEN   \"%s\"   alias   bgm", "Open \"%s\" type mpegvideo alias bgm"}) {
        std::string text = open;
        text.replace(text.find("%s"), 2, audioPath);
        audio.calls.clear();
        device.command(text);
        ASSERT_EQ(audio.calls, std::vector<std::string>{"open " + audioPath}) << text;
        EXPECT_EQ(device.command("STATUS  BGM   LENGTH"), "183000") << text;
        // The answer is "stopped" because opening alone starts nothing.
        EXPECT_EQ(device.command("\tstatus Bgm Mode "), "stopped") << text;
        device.command("close BGM");
    }
}

TEST_F(MusicDeviceTest, PlayPositionsAreKeptWithinTheMusic) {
    device.command(openCommand(audioPath));
    const struct {
        const char* command;
        const char* call;
    } cases[] = {
        {"Play bgm from -4 notify", "play 0"}, // resuming after a pause at the very start
        {"Play bgm from 999999 notify", "play 183000"},
        {"Play bgm", "play 0"}, // no position: from where it stands
    };
    for (const auto& c : cases) {
        audio.calls.clear();
        device.command(c.command);
        EXPECT_EQ(audio.calls, std::vector<std::string>{c.call}) << c.command;
    }
}

TEST_F(MusicDeviceTest, WithNothingOpenEveryCommandAnswersEmptyAndReachesNoBackend) {
    audio.opens = false; // not music, or the file vanished
    const std::vector<std::string> commands{
        openCommand(audioPath), "Status bgm length",       "Status bgm mode", "Status bgm position",
        "Status bgm tempo",     "Play  bgm from 0 notify", "Stop bgm",        "Close bgm"};
    for (const std::string& command : commands) EXPECT_EQ(device.command(command), "") << command;
    EXPECT_EQ(audio.calls, std::vector<std::string>{"open " + audioPath});

    // A path that was never written still leaves mode answering empty.
    device.command(openCommand(dir.file("missing.wav")));
    EXPECT_EQ(device.command("Status bgm mode"), "");
}

TEST_F(MusicDeviceTest, MalformedCommandsAndOtherNamesAreRefusedWithoutEffect) {
    device.command(openCommand(audioPath));
    device.command("Play bgm from 0");
    audio.calls.clear();
    for (const char* command : {"", "   ", "Play", "Stop music", "Play bgm from", "Play bgm from 12x",
                                "Play bgm to 500", "Status bgm volume", "Status bgm", "Rewind bgm",
                                "Open \"unclosed alias bgm", "Stop bgm now", "\"Stop\" bgm"}) {
        EXPECT_EQ(device.command(command), "") << command;
    }
    EXPECT_TRUE(audio.calls.empty());
    // None of the refused commands changed the state, so the music still reports playing.
    EXPECT_EQ(device.command("Status bgm mode"), "playing");
}

TEST_F(MusicDeviceTest, OpeningAnotherFileClosesTheFirst) {
    device.command(openCommand(audioPath));
    device.command("Play bgm from 0 notify");
    device.command(openCommand(midiPath));
    EXPECT_EQ(audio.calls.back(), "close");
    EXPECT_EQ(midi.calls, std::vector<std::string>{"open " + midiPath});
    // The new file was only opened, and the MIDI back end has not been played, so mode reads
    // stopped.
    EXPECT_EQ(device.command("Status bgm mode"), "stopped");
}

TEST(MusicCommandTest, AQuotedPathKeepsItsBlanksAndAnOpenWithoutAliasAnswersToThePath) {
    const std::optional<MusicCommand> open =
        ParseMusicCommand("Open \"C:\\My Music\\Boss Theme.MID\" alias BGM");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->path, "C:\\My Music\\Boss Theme.MID");
    // The alias comes back lower-cased.
    EXPECT_EQ(open->alias, "bgm");

    const std::optional<MusicCommand> bare = ParseMusicCommand("open /music/a.wav");
    ASSERT_TRUE(bare);
    // With no alias word, the path itself becomes the alias.
    EXPECT_EQ(bare->alias, "/music/a.wav");
}

} // namespace
} // namespace vk2
