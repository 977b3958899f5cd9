// The numbered sound effects: FOLDER/N.wav played without waiting, a new effect cutting the one
// still sounding. A missing file, or a machine without a sound device, plays nothing.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

class QSoundEffect;
class QMediaDevices;

namespace vk2 {

class EffectPlayer {
  public:
    explicit EffectPlayer(std::filesystem::path folder);
    ~EffectPlayer();
    EffectPlayer(const EffectPlayer&) = delete;
    EffectPlayer& operator=(const EffectPlayer&) = delete;

    void play(int number);
    // The numbers of the effects sounding now: at most one.
    std::vector<int> sounding() const;

  private:
    QSoundEffect* effect(int number);

    std::filesystem::path folder_;
    std::unique_ptr<QMediaDevices> devices_;
    // Each file is decoded once; a new sound device makes them all anew, since an effect keeps
    // the device it was made for.
    std::map<int, std::unique_ptr<QSoundEffect>> effects_;
    int last_ = -1;
};

} // namespace vk2
