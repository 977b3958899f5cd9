// The platform of the real window: pauses keep painting and keep the player's input for the end of
// the handler that paused, pictures come from disk, message boxes and the open-file dialog are Qt's, long
// work shows a progress bar, music and sound effects go to the game's sound.
#pragma once

#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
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
    // True while an action pauses or a search runs: the player's input waits.
    bool holdingInput() const { return blocking_ > 0; }
    void repaint() override;
    MessageAnswer messageBox(const MessageRequest& box) override;
    bool isOwnWindowActive() override;
    // The bar of a search, with 中止: the player's other input waits while it runs.
    bool progress(int done, int total) override;
    std::string chooseOpenFile(const std::string& filter) override;
    LoadedPicture loadPicture(const std::string& path) override;
    // The picture loaders keep no state between calls: a search reads on DefaultWorkers() threads.
    PictureWorkers pictureWorkers() override;
    void playSound(int number) override { sound_.playSound(number); }
    // A music file the device cannot play is said so in a box that does not wait (the rules go on
    // without music).
    std::string musicCommand(const std::string& command) override;
    DisplayPicture loadDisplayPicture(const std::string& path, int maxWidth, int maxHeight) override;

  private:
    class InputQueue;
    void syncAndPaint();
    // Holds the player's input from the first block to the last unblock.
    void blockInput(bool block);
    void replayHeldInput();
    void closeProgress();

    QWidget* window_;
    std::function<void()> sync_;
    std::unique_ptr<InputQueue> input_;
    int blocking_ = 0;
    int handlerLoopLevel_ = 0; // the event loop the handler that blocked first runs in
    QTimer replayTimer_;
    QPointer<QProgressDialog> progress_;
    GameSound sound_;
};

// The rules' dialog filter "description|*.a;*.b" (pairs separated by "|") as Qt writes it:
// "description (*.a *.b)", one filter a line.
QString QtFileFilter(const std::string& filter);

} // namespace vk2
