// The platform of the real window: pauses keep painting without handling input, pictures come
// from disk, message boxes are Qt's, music and sound effects go to the game's sound.
#pragma once

#include <QWidget>

#include "core/platform.h"
#include "sound/game_sound.h"

namespace vk2 {

class QtPlatform : public Platform {
  public:
    explicit QtPlatform(QWidget* window = nullptr) : window_(window) {}
    void setWindow(QWidget* window) { window_ = window; }

    void pause(int ms) override;
    void repaint() override;
    MessageAnswer messageBox(const MessageRequest& box) override;
    bool isOwnWindowActive() override;
    LoadedPicture loadPicture(const std::string& path) override;
    void playSound(int number) override { sound_.playSound(number); }
    std::string musicCommand(const std::string& command) override { return sound_.musicCommand(command); }
    DisplayPicture loadDisplayPicture(const std::string& path, int maxWidth, int maxHeight) override;

  private:
    QWidget* window_;
    GameSound sound_;
};

} // namespace vk2
