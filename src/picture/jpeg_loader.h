// JPEG files through libjpeg-turbo. Only the wanted columns (with a margin) are transformed and
// the rows between wanted rows are skipped, with pixels bit-identical to a full decode; the
// decode stops after the last wanted row. A picture for a small frame is decoded at 1/2, 1/4 or
// 1/8 of its size when that still covers the frame.
#pragma once

#include "picture/picture_file.h"
#include "picture/picture_result.h"
#include "picture/row_sink.h"

namespace vk2 {

DecodeOutcome DecodeJpeg(PictureFile& file, RowSink& sink);

} // namespace vk2
