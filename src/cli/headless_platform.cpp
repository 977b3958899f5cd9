/*
 * Loads pictures from disk and answers every message box by keeping the request and returning its
 * declined answer.
 */
#include "cli/headless_platform.h"

#include "picture/picture_loader.h"

namespace vk2::cli {

LoadedPicture HeadlessPlatform::loadPicture(const std::string& path) {
    return LoadPicture(path);
}

MessageAnswer HeadlessPlatform::messageBox(const MessageRequest& box) {
    boxes_.push_back(box);
    return DeclinedAnswer(box.buttons);
}

} // namespace vk2::cli
