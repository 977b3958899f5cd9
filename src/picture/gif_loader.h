// GIF files through giflib: the first frame, painted onto the logical screen as the window has
// always shown it. The screen's size is judged from the file's first 13 bytes; the frame's rows
// are decoded up to the last wanted one.
#pragma once

#include "picture/picture_file.h"
#include "picture/picture_result.h"
#include "picture/row_sink.h"

namespace vk2 {

DecodeOutcome DecodeGif(PictureFile& file, RowSink& sink);

} // namespace vk2
