// The outside world of a scenario script: pictures from disk, and a record of everything the
// rules showed or sent out, kept until the script prints it. Message lines are read at every
// pause, the moment a player reads them before the rules empty the boxes again.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "headless/headless_platform.h"
#include "model/fighter_table.h"

namespace vk2 {
struct Game;
}

namespace vk2::cli {

struct ShownLine {
    SlotIndex slot;
    std::string text;
};

struct MusicExchange {
    std::string command;
    std::string answer;
};

class ScriptPlatform final : public headless::HeadlessPlatform {
  public:
    void attach(const Game& game) { game_ = &game; }
    // Forgets what was shown, played and sent and the music answers, as a new platform would; the
    // pictures read so far stay known.
    void reset();

    // The picture as the headless platform reads it. A picture read before from the same bytes
    // is not decoded again: a run of many scripts on one platform reads the same few files.
    LoadedPicture loadPicture(const std::string& path) override;

    void pause(int ms) override;
    void playSound(int number) override { sounds_.push_back(number); }
    // A script keeps the lines shown at every pause and every sound played.
    bool showsAndKeepsNothing() const override { return false; }
    std::string musicCommand(const std::string& command) override;

    // The answer the music device gives to exactly this command from now on (empty by default).
    void setMusicAnswer(const std::string& command, const std::string& answer) { answers_[command] = answer; }

    // Reads the message boxes as a player would see them now.
    void capture();

    // What was shown, played and sent since the last take; each take empties its record.
    std::vector<ShownLine> takeLines();
    std::vector<int> takeSounds() { return std::exchange(sounds_, {}); }
    std::vector<MusicExchange> takeMusic() { return std::exchange(music_, {}); }

  private:
    void emit(SlotIndex slot, std::string_view text);

    const Game* game_ = nullptr;
    // Per battle slot: the box text last read.
    PerBattleSlot<std::string> seen_{};
    std::vector<ShownLine> lines_;
    std::vector<int> sounds_;
    std::vector<MusicExchange> music_;
    std::map<std::string, std::string> answers_;

    struct ReadPicture {
        std::string bytes;
        LoadedPicture picture;
    };
    // By path.
    std::map<std::string, ReadPicture> read_;
};

} // namespace vk2::cli
