// The platform of the real window: pauses keep painting without handling input, pictures come
// from disk, message boxes and the open-file dialog are Qt's, long work shows a progress bar, music
// and sound effects go to the game's sound.
#pragma once

#include <QPointer>
#include <QProgressDialog>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/platform.h"
#include "sound/game_sound.h"

namespace vk2 {

class QtPlatform : public Platform {
  public:
    explicit QtPlatform(QWidget* window = nullptr);
    ~QtPlatform() override;
    // Brings the widgets up to date with the model; run before every repaint and pause.
    void setSync(std::function<void()> sync) { sync_ = std::move(sync); }

    void pause(int ms) override;
    void repaint() override;
    MessageAnswer messageBox(const MessageRequest& box) override;
    bool isOwnWindowActive() override;
    void progress(int done, int total) override;
    std::string chooseOpenFile(const std::string& filter) override;
    LoadedPicture loadPicture(const std::string& path) override;
    void playSound(int number) override { sound_.playSound(number); }
    std::string musicCommand(const std::string& command) override { return sound_.musicCommand(command); }
    DisplayPicture loadDisplayPicture(const std::string& path, int maxWidth, int maxHeight) override;

  private:
    class InputBlocker;
    void syncAndPaint();
    void blockInput(bool block);

    QWidget* window_;
    std::function<void()> sync_;
    std::unique_ptr<InputBlocker> blocker_;
    int blocking_ = 0;
    QPointer<QProgressDialog> progress_;
    GameSound sound_;
};

// The rules' dialog filter "description|*.a;*.b" (pairs separated by "|") as Qt writes it:
// "description (*.a *.b)", one filter a line.
QString QtFileFilter(const std::string& filter);

} // namespace vk2
