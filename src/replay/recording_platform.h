// The platform's answers kept and given back: a recording platform forwards everything to the real
// one and keeps each answer the rules read; a replaying platform gives the kept answers back in
// order, so that a replay needs no picture, no dialog and no music device, and forwards only what
// is shown or heard (pauses, repaints, sounds, pictures for display) to the platform it wraps.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/platform.h"
#include "replay/battle_record.h"

namespace vk2::replay {

class RecordingPlatform final : public Platform {
  public:
    explicit RecordingPlatform(Platform& inner) : inner_(inner) {}

    void pause(int ms) override { inner_.pause(ms); }
    void repaint() override { inner_.repaint(); }
    void playSound(int number) override { inner_.playSound(number); }
    bool progress(int done, int total) override;
    std::string musicCommand(const std::string& command) override;
    MessageAnswer messageBox(const MessageRequest& box) override;
    bool isOwnWindowActive() override;
    std::string chooseOpenFile(const std::string& filter) override;
    LoadedPicture loadPicture(const std::string& path) override;
    DisplayPicture loadDisplayPicture(const std::string& path, int maxWidth, int maxHeight) override {
        return inner_.loadDisplayPicture(path, maxWidth, maxHeight);
    }

    // The answers given since the last take; their ticks are the taker's to set.
    std::vector<PlatformAnswer> takeAnswers() { return std::exchange(answers_, {}); }

  private:
    // Keeps `value` as the answer of `kind` and passes it on.
    template <typename Value>
    Value keep(PlatformAnswer::Kind kind, Value PlatformAnswer::*field, Value value);

    Platform& inner_;
    std::vector<PlatformAnswer> answers_;
};

class ReplayingPlatform final : public Platform {
  public:
    ReplayingPlatform(const std::vector<PlatformAnswer>& answers, Platform& shown)
        : answers_(answers), shown_(shown) {}

    void pause(int ms) override { shown_.pause(ms); }
    void repaint() override { shown_.repaint(); }
    void playSound(int number) override { shown_.playSound(number); }
    // The bar is shown; whether the work goes on is the record's answer.
    bool progress(int done, int total) override;
    std::string musicCommand(const std::string& command) override;
    MessageAnswer messageBox(const MessageRequest& box) override;
    bool isOwnWindowActive() override;
    std::string chooseOpenFile(const std::string& filter) override;
    LoadedPicture loadPicture(const std::string& path) override;
    DisplayPicture loadDisplayPicture(const std::string& path, int maxWidth, int maxHeight) override {
        return shown_.loadDisplayPicture(path, maxWidth, maxHeight);
    }

    // Answers come from the record from now on; before, while the starting state is restored, every
    // question gets the answer of a platform without a window (no picture, boxes declined).
    void start() { started_ = true; }
    // The first question whose answer the record did not hold (another kind, or none left); empty
    // while every question was answered from the record.
    const std::string& mismatch() const { return mismatch_; }

  private:
    // The next answer when it is of `kind`, otherwise nullptr and the mismatch noted.
    const PlatformAnswer* next(PlatformAnswer::Kind kind);

    const std::vector<PlatformAnswer>& answers_;
    Platform& shown_;
    std::size_t used_ = 0;
    int usedOfNext_ = 0; // how many of the next answer's count were given
    bool started_ = false;
    std::string mismatch_;
};

} // namespace vk2::replay
