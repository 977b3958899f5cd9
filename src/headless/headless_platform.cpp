/*
 * Passes picture loads straight to the picture loaders. Each message box is recorded and then
 * answered as declined, so boxes pile up until takeMessageBoxes empties them.
 */
#include "headless/headless_platform.h"

#include "core/work_pool.h"
#include "picture/picture_loader.h"

namespace vk2::headless {

LoadedPicture HeadlessPlatform::loadPicture(const std::string& path) {
    return LoadPicture(path);
}

PictureWorkers HeadlessPlatform::pictureWorkers() {
    return {&LoadPicture, DefaultWorkers()};
}

DisplayPicture HeadlessPlatform::loadDisplayPicture(const std::string& path, int maxWidth, int maxHeight) {
    return LoadDisplayPicture(path, maxWidth, maxHeight);
}

MessageAnswer HeadlessPlatform::messageBox(const MessageRequest& box) {
    boxes_.push_back(box);
    // The answer depends only on the box's buttons, never on a player.
    return DeclinedAnswer(box.buttons);
}

} // namespace vk2::headless
