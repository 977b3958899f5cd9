// BMP files read by our own reader: 1-, 4-, 8-, 16-, 24- and 32-bit, plain, run-length and
// bit-field encoded, rows stored either way up. The file must hold every pixel the header
// promises; a plain file is read only at the wanted rows.
#pragma once

#include "picture/picture_file.h"
#include "picture/picture_result.h"
#include "picture/row_sink.h"

namespace vk2 {

DecodeOutcome DecodeBmp(PictureFile& file, RowSink& sink);

} // namespace vk2
