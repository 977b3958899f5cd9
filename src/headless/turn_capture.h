// What a battle shows, turn by turn, read from the message boxes as a player reads them: the battle
// runner and the replay of a record capture their turns alike, so both give the same checksum.
#pragma once

#include <array>
#include <string>

#include "core/platform.h"
#include "game/game.h"
#include "headless/battle_runner.h"

namespace vk2::headless {

// Forwards the outside world to the platform it wraps, and reads the message boxes at every
// pause: a pause is the moment a player reads them.
class TurnCapture final : public Platform {
  public:
    // framesSeen false: a battle played for its outcome alone, whose hit animations nobody watches.
    explicit TurnCapture(Platform& inner, bool framesSeen = true) : inner_(inner), framesSeen_(framesSeen) {}

    void attach(const Game& game) { game_ = &game; }
    // Before the next battle's entries: its boxes start empty, and nothing is read until it starts.
    void detach() {
        game_ = nullptr;
        for (std::string& seen : seen_) seen.clear();
    }
    void pause(int ms) override {
        if (!betweenAnimationFrames()) capture();
        inner_.pause(ms);
    }
    void repaint() override { inner_.repaint(); }
    bool showsFrames() override { return framesSeen_ && inner_.showsFrames(); }
    void playSound(int number) override { inner_.playSound(number); }
    std::string musicCommand(const std::string& command) override { return inner_.musicCommand(command); }
    MessageAnswer messageBox(const MessageRequest& box) override { return inner_.messageBox(box); }
    bool isOwnWindowActive() override { return inner_.isOwnWindowActive(); }
    LoadedPicture loadPicture(const std::string& path) override { return inner_.loadPicture(path); }
    std::string chooseOpenFile(const std::string& filter) override { return inner_.chooseOpenFile(filter); }
    DisplayPicture loadDisplayPicture(const std::string& path, int maxWidth, int maxHeight) override {
        return inner_.loadDisplayPicture(path, maxWidth, maxHeight);
    }

    // Appends the lines that appeared since the last look, and notes who acts as soon as a turn
    // has been handed out.
    void capture();
    // The list of lines keeps its memory from turn to turn.
    void startTurn(int number) {
        auto lines = std::move(current_.lines);
        lines.clear();
        current_ = TurnRecord{};
        current_.turn = number;
        current_.lines = std::move(lines);
    }
    // What the turn showed; valid until the next turn starts.
    const TurnRecord& finishTurn() {
        capture();
        return current_;
    }

  private:
    void noteActor();
    // The name of the fighter in slot, worked out again only when the slot's file has changed: a
    // turn names its actor and target, and the files change only at an entry or a summon.
    const std::string& nameOf(SlotIndex slot);
    // Between two frames of a hit animation only the pictures blink and shake, so no box can have
    // changed since the wait of the frame before.
    bool betweenAnimationFrames() const {
        return game_ != nullptr && game_->form.actionEffect.running && game_->form.actionEffect.frame >= 1;
    }

    Platform& inner_;
    bool framesSeen_;
    const Game* game_ = nullptr;
    std::array<std::string, kBattleSlots> seen_{};
    std::array<std::string, kBattleSlots> namedPaths_{};
    std::array<std::string, kBattleSlots> names_{};
    TurnRecord current_;
};

} // namespace vk2::headless
