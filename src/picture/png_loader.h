// PNG files through libpng, whatever their colour type, depth or transparency, as 8-bit RGB.
// Rows are read up to the last wanted one and no further; an interlaced file spreads every row
// over the whole stream, so it is decoded whole.
#pragma once

#include "picture/picture_file.h"
#include "picture/picture_result.h"
#include "picture/row_sink.h"

namespace vk2 {

DecodeOutcome DecodePng(PictureFile& file, RowSink& sink);

} // namespace vk2
