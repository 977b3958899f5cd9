// The platform of the command-line tool: pictures come from disk, pauses return at once, and
// nothing is shown or played. Message boxes are declined and kept for whoever wants to read them.
#pragma once

#include <utility>
#include <vector>

#include "core/platform.h"

namespace vk2::headless {

class HeadlessPlatform : public Platform {
  public:
    LoadedPicture loadPicture(const std::string& path) override;
    DisplayPicture loadDisplayPicture(const std::string& path, int maxWidth, int maxHeight) override;
    MessageAnswer messageBox(const MessageRequest& box) override;
    // No window and no music device: pauses return at once, nothing is shown or played, music
    // commands have no answer, and the game's window is always the active one.
    bool showsAndKeepsNothing() const override { return true; }
    // The picture loaders keep no state between calls: a search reads on DefaultWorkers() threads.
    PictureWorkers pictureWorkers() override;

    // The boxes shown since the last take.
    std::vector<MessageRequest> takeMessageBoxes() { return std::exchange(boxes_, {}); }

  private:
    std::vector<MessageRequest> boxes_;
};

} // namespace vk2::headless
