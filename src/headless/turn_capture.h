// What a battle shows, turn by turn, read from the message boxes as a player reads them: the battle
// runner and the replay of a record capture their turns alike, so both give the same checksum.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
        shown().pause(ms);
    }
    void repaint() override { shown().repaint(); }
    bool showsFrames() override { return framesSeen_ && shown().showsFrames(); }
    void playSound(int number) override { shown().playSound(number); }
    std::string musicCommand(const std::string& command) override { return shown().musicCommand(command); }
    MessageAnswer messageBox(const MessageRequest& box) override { return asked().messageBox(box); }
    bool isOwnWindowActive() override { return shown().isOwnWindowActive(); }
    bool showsAndKeepsNothing() const override { return inner_.showsAndKeepsNothing(); }
    LoadedPicture loadPicture(const std::string& path) override { return asked().loadPicture(path); }
    std::string chooseOpenFile(const std::string& filter) override { return asked().chooseOpenFile(filter); }
    DisplayPicture loadDisplayPicture(const std::string& path, int maxWidth, int maxHeight) override {
        return asked().loadDisplayPicture(path, maxWidth, maxHeight);
    }
    // How many times the game has turned to the outside world for something that may show, be kept
    // or be answered differently: a stretch of play that did not turn to it depends on the game alone.
    std::uint64_t dealings() const { return asked_ + (showsAndKeepsNothing() ? 0 : shown_); }

    // Appends the lines that appeared since the last look, and notes who acts as soon as a turn
    // has been handed out.
    void capture();
    // The record and its lines keep their memory from turn to turn: a line's text goes back to the
    // spare texts, and the next line shown is written into one of them.
    void startTurn(int number) {
        for (auto& line : current_.lines) spareTexts_.push_back(std::move(line.second));
        current_.lines.clear();
        current_.turn = number;
        current_.actor = -1;
        current_.actorName.clear();
        current_.command.clear();
        current_.target = -1;
        current_.targetName.clear();
    }
    // What the turn showed; valid until the next turn starts.
    const TurnRecord& finishTurn() {
        capture();
        return current_;
    }

  private:
    // Notes who acts and what, once a turn: every look after the first finds it noted.
    void noteActorOnce() {
        if (current_.actor < 0) noteActor();
    }
    void noteActor();
    void addLine(SlotIndex slot, std::string_view text);
    // The name of the fighter in slot, worked out again only when the slot's file has changed: a
    // turn names its actor and target, and the files change only at an entry or a summon.
    const std::string& nameOf(SlotIndex slot);
    // Between two frames of a hit animation only the pictures blink and shake, so no box can have
    // changed since the wait of the frame before.
    bool betweenAnimationFrames() const {
        return game_ != nullptr && game_->form.actionEffect.running && game_->form.actionEffect.frame >= 1;
    }

    // The platform, for a question whose answer may differ or be kept.
    Platform& asked() {
        ++asked_;
        return inner_;
    }
    // The platform, for a pause, a repaint, a sound, a music command or the window question.
    Platform& shown() {
        ++shown_;
        return inner_;
    }

    Platform& inner_;
    bool framesSeen_;
    std::uint64_t asked_ = 0;
    std::uint64_t shown_ = 0;
    const Game* game_ = nullptr;
    std::array<std::string, kBattleSlots> seen_{};
    std::array<std::string, kBattleSlots> namedPaths_{};
    std::array<std::string, kBattleSlots> names_{};
    TurnRecord current_;
    std::vector<std::string> spareTexts_;
};

} // namespace vk2::headless
