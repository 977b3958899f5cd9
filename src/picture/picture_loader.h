// Reading picture files. The path's last two characters decide the decoder: "ng" or "NG" goes to
// the PNG loader; otherwise the extension names BMP, GIF or JPEG. The content is never sniffed.
#pragma once

#include <string>
#include <string_view>

#include "core/picture_source.h"

namespace vk2 {

// The size and the sixteen sample pixels, reading no more of the file than they need.
LoadedPicture LoadPicture(const std::string& path);

// The picture for showing, scaled down to fit maxWidth x maxHeight with its proportions kept;
// 0 for either side shows the whole picture.
DisplayPicture LoadDisplayPicture(const std::string& path, int maxWidth = 0, int maxHeight = 0);

// The same for a file's bytes held in memory; `name` chooses the decoder as a path would.
LoadedPicture LoadPictureBytes(std::string_view bytes, const std::string& name);
DisplayPicture LoadDisplayPictureBytes(std::string_view bytes, const std::string& name, int maxWidth = 0,
                                       int maxHeight = 0);

} // namespace vk2
