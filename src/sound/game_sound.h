// Everything the game's window needs to sound: the music device behind the rules' command strings
// and the numbered effects from the data folder. Nothing is started before it is first used.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace vk2 {

class GameSound {
  public:
    // Effects come from `effects`; by default the `sound` folder of the game's data folder.
    explicit GameSound(std::filesystem::path effects = DefaultEffectFolder());
    ~GameSound();
    GameSound(const GameSound&) = delete;
    GameSound& operator=(const GameSound&) = delete;

    std::string musicCommand(const std::string& command);
    // Whether the music device has a file open that it can play.
    bool musicOpen() const;
    void playSound(int number);

    static std::filesystem::path DefaultEffectFolder();

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace vk2
